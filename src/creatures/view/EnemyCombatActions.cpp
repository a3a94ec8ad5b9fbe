/*
 * Provides the behaviour nodes that choose an enemy's target, make it attack, wait between
 * attacks, change its modifiers and immortality, stun it and play its sounds. Each node binds its
 * parameters in the constructor and fetches their values when it runs, then acts through the
 * enemy's view or its model. The single-step nodes work in `Perform`, while RepeatingAttack and
 * Recover keep time across updates. RepeatingAttack and HoldBuff leave something changed while
 * they run, which their `OnExit` has to put back.
 */
#include "creatures/view/EnemyViewAction.h"
#include "platform/base/Enum.h"
#include "platform/base/Strings.h"

namespace zephyrant {
namespace {

// An empty `Target` is passed on as null, where Attack would leave the present target alone.
class SetTarget : public EnemyCommand {
public:
    explicit SetTarget(NodeReader& reader) : EnemyCommand(reader), target_(reader.Read<ObjectValue>("Target")) {}

private:
    void Perform() override { View().SetTarget(target_.Get().Get()); }

    Parameter<ObjectValue> target_;
};

/// Starts or stops the enemy's attack loop.
class Attack : public EnemyCommand {
public:
    explicit Attack(NodeReader& reader)
        : EnemyCommand(reader), startOrStop_(reader.Read<bool>("StartOrStop")),
          target_(reader.Read<ObjectValue>("Target")) {}

private:
    void Perform() override {
        if (!startOrStop_.Get()) {
            View().SetTarget(nullptr);
            Enemy().StopAttack.Execute();
            return;
        }
        // Only a parameter left out keeps the present target; a variable that holds nothing passes
        // null.
        if (!target_.IsNone())
            View().SetTarget(target_.Get().Get());
        Enemy().StartAttack.Execute();
    }

    Parameter<bool> startOrStop_;
    Parameter<ObjectValue> target_;
};

/// Attacks at entry and then every `Repeat` seconds, which it counts down in that variable itself.
class RepeatingAttack : public EnemyViewAction {
public:
    explicit RepeatingAttack(NodeReader& reader)
        : EnemyViewAction(reader), target_(reader.Read<ObjectValue>("Target")),
          playAnimation_(reader.Read<bool>("PlayAnimation")), repeat_(reader.Read<float>("Repeat", Period)) {}

    void OnUpdate() override {
        // With a period of 2 and updates of 0.5 seconds the variable goes 1.5, 1, 0.5 and then
        // back to 2 with a strike. Whatever the last update overshoots by is dropped, so slow
        // frames stretch the interval.
        const float left = repeat_.Get() - GameClock().Delta();
        repeat_.Set(left > 0 ? left : *period_);
        if (left <= 0)
            Strike(playAnimation_.Get());
    }

    void OnExit() override {
        // The countdown has overwritten the variable, and the next entry would take what is left
        // of it as the period. Emptying `period_` makes a second exit do nothing.
        if (const auto period = std::exchange(period_, std::nullopt))
            repeat_.Set(*period);
    }

private:
    virtual void Strike(bool playAnimation) = 0;
    virtual bool RepeatsAt(float period) const = 0;

    void Begin() override {
        if (!target_.IsNone())
            View().SetTarget(target_.Get().Get());
        Strike(playAnimation_.Get());
        // The first strike comes before this test, so without `Repeat` the node strikes once and
        // finishes.
        if (const float period = repeat_.Get(); !repeat_.IsNone() && RepeatsAt(period))
            period_ = period;
        else
            Finish();
    }

    Parameter<ObjectValue> target_;
    Parameter<bool> playAnimation_;
    Parameter<float> repeat_;
    // Set only while the attack repeats; OnUpdate reads it when the countdown runs out.
    std::optional<float> period_;
};

struct MeleeAttack : RepeatingAttack {
    using RepeatingAttack::RepeatingAttack;
    void Strike(bool playAnimation) override { View().MeleeAttack(playAnimation); }
    // Zero means a single strike here.
    bool RepeatsAt(float period) const override { return period != 0; }
};

struct RangeAttack : RepeatingAttack {
    using RepeatingAttack::RepeatingAttack;
    void Strike(bool playAnimation) override { View().RangeAttack(playAnimation); }
    // Even zero repeats: the countdown is then used up at each update, so every update shoots.
    bool RepeatsAt(float) const override { return true; }
};

/// Finishes after the time between two of the enemy's attacks. `store` tells whether it has.
class Recover : public EnemyViewAction {
public:
    explicit Recover(NodeReader& reader) : EnemyViewAction(reader), store_(reader.Read<bool>("store")) {}

    void OnUpdate() override {
        // At an attack rate of 2 the sum reaches 1 after half a second. The rate is read anew each
        // time, so a change during the wait affects only the rest of it, and at a rate of 0 the
        // wait does not end.
        progress_ += GameClock().Delta() * Enemy().Stats().AttackRate();
        if (progress_ >= 1) {
            store_.Set(true);
            Finish();
        }
    }

private:
    void Begin() override {
        progress_ = 0;
        store_.Set(false);
    }

    Parameter<bool> store_;
    float progress_ = 0;
};

/// By name in any letter case, or by number. None is the first value.
template <class E>
E ReadEnum(const Parameter<std::string>& parameter) {
    const std::string text = parameter.GetOr("0");
    for (const E value : EnumValues<E>())
        if (EqualsIgnoreCase(EnumName(value), text) || ParseInt(text) == static_cast<int>(value))
            return value;
    ThrowMalformed(text, "a kind of modifier");
}

class AddBuff : public EnemyCommand {
public:
    explicit AddBuff(NodeReader& reader)
        : EnemyCommand(reader), name_(reader.Read<std::string>("Name")),
          duration_(reader.Read<float>("Duration", TimeSpan)), value_(reader.Read<float>("Value")),
          type_(reader.Read<std::string>("PropertiesModifierType")),
          deletion_(reader.Read<std::string>("DeletionType")) {}

protected:
    PropertiesModifierPtr MakeModifier() const {
        // The kinds are parsed here and not in the constructor, so a misspelt one is reported when
        // the node runs, not when it is read.
        return std::make_shared<PropertiesModifier>(
            PropertiesModifier{name_.Get(), duration_.Get(), value_.Get(), ReadEnum<PropertiesModifierType>(type_),
                               ReadEnum<PropertiesModifierDeletionType>(deletion_)});
    }

private:
    void Perform() override { Enemy().PropertiesModifiers.Add(MakeModifier()); }

    Parameter<std::string> name_;
    Parameter<float> duration_;
    Parameter<float> value_;
    Parameter<std::string> type_;
    Parameter<std::string> deletion_;
};

/// A buff that goes again when its state is left.
class HoldBuff : public AddBuff {
public:
    using AddBuff::AddBuff;

    void OnExit() override {
        // Emptying `carrier_` keeps a second exit from removing again.
        if (const auto carrier = std::exchange(carrier_, {}).lock())
            carrier->PropertiesModifiers.Remove(held_);
    }

private:
    void Perform() override {
        // Kept so that the exit hands Remove the same modifier that was added here.
        held_ = MakeModifier();
        // The cast is unchecked: the view's model has to be an EnemyViewModel.
        carrier_ = std::static_pointer_cast<EnemyViewModel>(View().ViewModelObject());
        Enemy().PropertiesModifiers.Add(held_);
    }

    PropertiesModifierPtr held_;
    /// The view may be destroyed by the time the state is left.
    std::weak_ptr<EnemyViewModel> carrier_;
};

class SetImmortal : public EnemyCommand {
public:
    explicit SetImmortal(NodeReader& reader) : EnemyCommand(reader), startOrStop_(reader.Read<bool>("StartOrStop")) {}

private:
    void Perform() override { Enemy().SetImmortal.Execute(startOrStop_.Get()); }

    Parameter<bool> startOrStop_;
};

struct Stun : EnemyCommand {
    using EnemyCommand::EnemyCommand;
    void Perform() override { Enemy().Stun.Execute(); }
};

class PlaySound : public EnemyCommand {
public:
    explicit PlaySound(NodeReader& reader) : EnemyCommand(reader), clip_(reader.Read<std::string>("Clip")) {}

private:
    void Perform() override { View().PlaySound(clip_.Get()); }

    Parameter<std::string> clip_;
};

ZEPHYRANT_BEHAVIOUR_NODE(SetTarget);
ZEPHYRANT_BEHAVIOUR_NODE(Attack);
ZEPHYRANT_BEHAVIOUR_NODE(MeleeAttack);
ZEPHYRANT_BEHAVIOUR_NODE(RangeAttack);
ZEPHYRANT_BEHAVIOUR_NODE(Recover);
ZEPHYRANT_BEHAVIOUR_NODE(AddBuff);
ZEPHYRANT_BEHAVIOUR_NODE(HoldBuff);
ZEPHYRANT_BEHAVIOUR_NODE(SetImmortal);
ZEPHYRANT_BEHAVIOUR_NODE(Stun);
ZEPHYRANT_BEHAVIOUR_NODE(PlaySound);

} // namespace
} // namespace zephyrant
