#pragma once

#include "core/model/GameMapViewModel.h"
#include "kits/mvvm/Controller.h"

namespace zephyrant {

class GameMapController : public ControllerOf<GameMapViewModel> {
public:
    /// The sixteen locations, made on first use and registered in the container under their names.
    const std::vector<std::shared_ptr<GameMapViewModel>>& AllMaps();
    /// A locked location, registered in the container under its name.
    std::shared_ptr<GameMapViewModel> CreateGameMap(const std::string& name);

private:
    void InitMaps();

    std::vector<std::shared_ptr<GameMapViewModel>> allMaps_;
};

} // namespace zephyrant
