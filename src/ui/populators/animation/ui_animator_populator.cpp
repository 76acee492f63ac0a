/*
 * Connects a data node's values to an animator and reports back when a state has played through.
 * BindValues gives the animator what the node already holds and then subscribes to later
 * assignments, so that data flows through the small apply methods in both cases. Refresh works the
 * other way: it polls the animator's progress and calls the node. Shutdown ends the subscriptions.
 */
#include "ui/populators/animation/ui_animator_populator.h"

namespace Quorbit::Ui {

// The inherited widget is exposed under the name animator, and it is required, which is why the
// apply methods use it without a check.
void UiAnimatorPopulator::Describe(Base::TypeBuilder<UiAnimatorPopulator>& type) {
    type.Extends<UiWidgetPopulatorOf>().Field("animator", &UiAnimatorPopulator::widget, Base::Required);
}

void UiAnimatorPopulator::BindValues() {
    widget->SetKeepStateOnDisable(true);

    // A slot that holds a value already is applied at once; one that holds none gives the animator nothing.
    const auto bind = [this](auto& slot, auto& value, auto empty, void (UiAnimatorPopulator::*apply)()) {
        // An unassigned slot skips its apply method. With no speed assigned, for instance, the
        // value is bound with 1.0 but SetSpeed is not called, so the animator keeps the speed it
        // has.
        if (slot.IsAssigned()) {
            value = Bind(slot, slot.GetValue());
            (this->*apply)();
        } else {
            value = Bind(slot, empty);
        }
    };
    bind(node->triggerValue, triggerValue, std::string(), &UiAnimatorPopulator::ApplyTrigger);
    bind(node->stringBoolValue, stringBoolValue, StringBoolPair(), &UiAnimatorPopulator::ApplyBool);
    bind(node->stringFloatValue, stringFloatValue, StringFloatPair(), &UiAnimatorPopulator::ApplyFloat);
    bind(node->stringIntValue, stringIntValue, StringIntPair(), &UiAnimatorPopulator::ApplyInteger);
    bind(node->animatorSpeedValue, animatorSpeedValue, 1.0f, &UiAnimatorPopulator::ApplySpeed);
    // This has no subscription because Refresh reads the layer anew each time it runs.
    layerToCheckValue = Bind(node->layerToCheckValue, 0);

    // Every assignment counts, so the same trigger written again fires again.
    const auto self = Engine::Handle<UiAnimatorPopulator>(this);
    const auto onAssigned = [self](void (UiAnimatorPopulator::*apply)()) {
        return [self, apply](const auto&, const auto&) {
            if (self && self->widget) (self.Get()->*apply)();
        };
    };
    // Subscribing comes after binding because the connections belong to the bound values, which
    // the calls above replace.
    triggerAssigned = triggerValue.OnDataValueAssigned(onAssigned(&UiAnimatorPopulator::ApplyTrigger));
    boolAssigned = stringBoolValue.OnDataValueAssigned(onAssigned(&UiAnimatorPopulator::ApplyBool));
    speedAssigned = animatorSpeedValue.OnDataValueAssigned(onAssigned(&UiAnimatorPopulator::ApplySpeed));
    floatAssigned = stringFloatValue.OnDataValueAssigned(onAssigned(&UiAnimatorPopulator::ApplyFloat));
    integerAssigned = stringIntValue.OnDataValueAssigned(onAssigned(&UiAnimatorPopulator::ApplyInteger));
}

// Only the subscriptions go; the bound values stay as they are.
void UiAnimatorPopulator::Shutdown() {
    triggerAssigned = {};
    boolAssigned = {};
    speedAssigned = {};
    floatAssigned = {};
    integerAssigned = {};
}

void UiAnimatorPopulator::ApplyTrigger() {
    widget->SetTrigger(triggerValue.GetValue());
}

// The key names the animator parameter and the value is what it is set to; the float and integer
// versions work alike.
void UiAnimatorPopulator::ApplyBool() {
    const StringBoolPair& pair = stringBoolValue.GetValue();
    widget->SetBool(pair.key, pair.value);
}

void UiAnimatorPopulator::ApplyFloat() {
    const StringFloatPair& pair = stringFloatValue.GetValue();
    widget->SetFloat(pair.key, pair.value);
}

void UiAnimatorPopulator::ApplyInteger() {
    const StringIntPair& pair = stringIntValue.GetValue();
    widget->SetInteger(pair.key, pair.value);
}

void UiAnimatorPopulator::ApplySpeed() {
    widget->SetSpeed(animatorSpeedValue.GetValue());
}

// Readings of 0.4, 1.0, 1.7, 0.2 and 1.1 report twice, at 1.0 and at 1.1, because only a reading
// below 1 arms the report again.
void UiAnimatorPopulator::Refresh() {
    if (!widget) return;
    const float time = widget->GetCurrentState(layerToCheckValue.GetValue()).normalizedTime;
    if (time >= 1.0f) {
        // The flag is set before the node is called and even when there is no node, so a node that
        // arrives later is not told of an end already passed.
        if (!std::exchange(stateReachedEnd, true) && node) node->StateComplete();
    } else {
        stateReachedEnd = false;
    }
}

}  // namespace Quorbit::Ui
