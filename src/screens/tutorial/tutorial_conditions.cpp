/*
 * Answers the questions that decide when a tutorial phase may start and when one of its steps may
 * end. The controller's AllVerified calls GetIsVerified on them, and they read the balance, the
 * unlocked areas, the touches or the clock at that moment. The money-earned and wait conditions
 * also write to themselves: their first check stores a baseline and fails, and later checks
 * compare against it. The Describe functions name the fields of each condition, those baselines
 * included.
 */
#include "screens/tutorial/tutorial_conditions.h"

#include "base/payment.h"
#include "engine/core/machine/input.h"
#include "engine/core/time.h"
#include "screens/tutorial/tutorial_controller.h"
#include "template/economy/idle_template_game_manager.h"

namespace Game::Tutorial {

void TutorialCondition::Describe(Base::TypeBuilder<TutorialCondition>& type) {
    type.Extends<Engine::Asset>();
}

bool TutorialCondition::GetIsVerified(TutorialController&) {
    return true;
}

void TutorialConditionAreaUnlocked::Describe(Base::TypeBuilder<TutorialConditionAreaUnlocked>& type) {
    type.Extends<TutorialCondition>().Field("areaUnlocked", &TutorialConditionAreaUnlocked::areaUnlocked);
}

bool TutorialConditionAreaUnlocked::GetIsVerified(TutorialController& controller) {
    return controller.GetGameManager()->GetAreaUnlocked(areaUnlocked);
}

void TutorialConditionAreaNotUnlocked::Describe(Base::TypeBuilder<TutorialConditionAreaNotUnlocked>& type) {
    type.Extends<TutorialCondition>().Field("areaNotUnlocked", &TutorialConditionAreaNotUnlocked::areaNotUnlocked);
}

bool TutorialConditionAreaNotUnlocked::GetIsVerified(TutorialController& controller) {
    return !controller.GetGameManager()->GetAreaUnlocked(areaNotUnlocked);
}

void TutorialConditionEnoughMoney::Describe(Base::TypeBuilder<TutorialConditionEnoughMoney>& type) {
    type.Extends<TutorialCondition>().Field("moneyToReach", &TutorialConditionEnoughMoney::moneyToReach);
}

bool TutorialConditionEnoughMoney::GetIsVerified(TutorialController& controller) {
    return Base::CanPay(controller.GetGameManager()->GetCurrency(), moneyToReach);
}

void TutorialConditionEnoughMoneyToAfford::Describe(Base::TypeBuilder<TutorialConditionEnoughMoneyToAfford>& type) {
    type.Extends<TutorialCondition>().Field("enoughMoneyToAfford",
                                            &TutorialConditionEnoughMoneyToAfford::enoughMoneyToAfford);
}

bool TutorialConditionEnoughMoneyToAfford::GetIsVerified(TutorialController& controller) {
    const Template::IdleTemplateGameManager& game = *controller.GetGameManager();
    // The cost is looked up by the area's name as text, so renaming an AreaId enumerator changes
    // the key that is asked for.
    return Base::CanPay(game.GetCurrency(), game.GetAreaUnlockCost(Base::NameOf(enoughMoneyToAfford)));
}

void TutorialConditionMoneyEarned::Describe(Base::TypeBuilder<TutorialConditionMoneyEarned>& type) {
    // A described value of zero or more counts as a baseline already taken, and the first check
    // then compares at once.
    type.Extends<TutorialCondition>().Field("initialCurrency", &TutorialConditionMoneyEarned::initialCurrency);
}

bool TutorialConditionMoneyEarned::GetIsVerified(TutorialController& controller) {
    const double currency = controller.GetGameManager()->GetCurrency();
    // Negative means that no balance has been recorded yet.
    if (initialCurrency < 0) {
        initialCurrency = currency;
        return false;
    }
    // Compares balances and does not add up income: from a baseline of 100, spending 80 and
    // earning 30 leaves 50, which fails until the balance passes 100.
    return currency > initialCurrency;
}

void TutorialConditionTap::Describe(Base::TypeBuilder<TutorialConditionTap>& type) {
    type.Extends<TutorialCondition>();
}

bool TutorialConditionTap::GetIsVerified(TutorialController&) {
    // A finger that is still down counts as well as a new one, so one long touch can end several
    // steps on successive updates.
    return Engine::Service<Engine::Input>().GetTouchCount() > 0;
}

void TutorialConditionWait::Describe(Base::TypeBuilder<TutorialConditionWait>& type) {
    type.Extends<TutorialCondition>()
        .Field("waitForSeconds", &TutorialConditionWait::waitForSeconds)
        .Field("time", &TutorialConditionWait::time);
}

bool TutorialConditionWait::GetIsVerified(TutorialController&) {
    const double now = Engine::Time::GetTime();
    if (time < 0) {
        time = now;
        return false;
    }
    // Strictly more: with a wait of 1 and a first check at 10.0, a check at 11.0 still fails and
    // one at 11.1 holds.
    return now - time > waitForSeconds;
}

void TutorialConditionCloseMenu::Describe(Base::TypeBuilder<TutorialConditionCloseMenu>& type) {
    type.Extends<TutorialCondition>();
}

void TutorialConditionWaitForMenuClose::Describe(Base::TypeBuilder<TutorialConditionWaitForMenuClose>& type) {
    type.Extends<TutorialCondition>();
}

void TutorialConditionWaitForMenuOpen::Describe(Base::TypeBuilder<TutorialConditionWaitForMenuOpen>& type) {
    type.Extends<TutorialCondition>();
}

}  // namespace Game::Tutorial
