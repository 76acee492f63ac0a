#pragma once

#include <array>

#include "ui/populators/prefabs/ui_prefab_controller.h"

namespace Template {

/// Shows the time left of a sale in six digits, hours to seconds, on the store's sale-timer template. From 100 hours
/// on every digit shows "-"; once the sale has ended they show zeros.
class UiPrefabSaleTimer : public Quorbit::Ui::UiPrefabInstance {
public:
    static void Describe(Base::TypeBuilder<UiPrefabSaleTimer>& type);

    /// Wall-clock epoch seconds.
    double GetEndTime() const { return endTime; }
    void SetEndTime(double value) { endTime = value; }

    /// Units of seconds first; all "-" for 100 hours or more.
    static std::array<std::string, 6> GetDigits(double remaining);

    Engine::Handle<Engine::RichText> timerNumberText1;
    Engine::Handle<Engine::RichText> timerNumberText2;
    Engine::Handle<Engine::RichText> timerNumberText3;
    Engine::Handle<Engine::RichText> timerNumberText4;
    Engine::Handle<Engine::RichText> timerNumberText5;
    Engine::Handle<Engine::RichText> timerNumberText6;

protected:
    void Update() override;

private:
    double endTime = 0;
};

}  // namespace Template
