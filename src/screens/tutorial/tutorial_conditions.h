#pragma once

#include "engine/core/asset.h"
#include "framework/data/balance/idle_enums.h"

namespace Game::Tutorial {

class TutorialController;

/// What a phase needs before it starts, or a step before it ends. The base always holds.
class TutorialCondition : public Engine::Asset {
public:
    static void Describe(Base::TypeBuilder<TutorialCondition>& type);

    virtual bool GetIsVerified(TutorialController& controller);
};

class TutorialConditionAreaUnlocked : public TutorialCondition {
public:
    static void Describe(Base::TypeBuilder<TutorialConditionAreaUnlocked>& type);
    bool GetIsVerified(TutorialController& controller) override;

    Template::AreaId areaUnlocked = Template::AreaId::Area_Null;
};

class TutorialConditionAreaNotUnlocked : public TutorialCondition {
public:
    static void Describe(Base::TypeBuilder<TutorialConditionAreaNotUnlocked>& type);
    bool GetIsVerified(TutorialController& controller) override;

    Template::AreaId areaNotUnlocked = Template::AreaId::Area_Null;
};

class TutorialConditionEnoughMoney : public TutorialCondition {
public:
    static void Describe(Base::TypeBuilder<TutorialConditionEnoughMoney>& type);
    bool GetIsVerified(TutorialController& controller) override;

    double moneyToReach = 0;
};

class TutorialConditionEnoughMoneyToAfford : public TutorialCondition {
public:
    static void Describe(Base::TypeBuilder<TutorialConditionEnoughMoneyToAfford>& type);
    bool GetIsVerified(TutorialController& controller) override;

    Template::AreaId enoughMoneyToAfford = Template::AreaId::Area_Null;
};

/// Holds once the balance has grown past what it was at the first check. That first balance is kept for the run.
class TutorialConditionMoneyEarned : public TutorialCondition {
public:
    static void Describe(Base::TypeBuilder<TutorialConditionMoneyEarned>& type);
    bool GetIsVerified(TutorialController& controller) override;

    double initialCurrency = -1;
};

/// A finger is on the screen.
class TutorialConditionTap : public TutorialCondition {
public:
    static void Describe(Base::TypeBuilder<TutorialConditionTap>& type);
    bool GetIsVerified(TutorialController& controller) override;
};

/// Counts from its first check, which may come before its step starts, and is kept for the run.
class TutorialConditionWait : public TutorialCondition {
public:
    static void Describe(Base::TypeBuilder<TutorialConditionWait>& type);
    bool GetIsVerified(TutorialController& controller) override;

    float waitForSeconds = 1;
    double time = -1;
};

// The menus never report to the tutorial, so these three never hold.

class TutorialConditionCloseMenu : public TutorialCondition {
public:
    static void Describe(Base::TypeBuilder<TutorialConditionCloseMenu>& type);
    bool GetIsVerified(TutorialController&) override { return false; }
};

class TutorialConditionWaitForMenuClose : public TutorialCondition {
public:
    static void Describe(Base::TypeBuilder<TutorialConditionWaitForMenuClose>& type);
    bool GetIsVerified(TutorialController&) override { return false; }
};

class TutorialConditionWaitForMenuOpen : public TutorialCondition {
public:
    static void Describe(Base::TypeBuilder<TutorialConditionWaitForMenuOpen>& type);
    bool GetIsVerified(TutorialController&) override { return false; }
};

}  // namespace Game::Tutorial
