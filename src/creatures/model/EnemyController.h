#pragma once

#include "creatures/model/AbstractCreatureController.h"
#include "creatures/model/EnemyDescriptor.h"
#include "creatures/model/EnemyViewModel.h"

namespace zephyrant {

/// Gives enemies the numbers of the catalogue and keeps the root's list of living enemies.
class EnemyController : public ControllerOf<EnemyViewModel, AbstractCreatureController> {
public:
    static EnemyController& Instance();

    /// Read at set-up, with the other catalogues. Throws DataError.
    const StringMap<EnemyDescriptor>& Descriptors();

    void Setup() override;

    /// Stamps the row that the enemy's `Name` names, if there is one, which also heals and revives it. In any case
    /// the enemy joins the root's `Enemies` until it dies.
    void InitializeEnemyProperties(EnemyViewModel& enemy);

protected:
    void Initialize(ViewModel& record) override;

private:
    static void Stamp(EnemyViewModel& enemy, const EnemyDescriptor& row);

    std::optional<StringMap<EnemyDescriptor>> descriptorsCache_;
};

} // namespace zephyrant
