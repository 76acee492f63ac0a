#include "framework/runtime/controllers/controller_group.h"

#include "framework/runtime/controllers/base_notification_controller.h"
#include "support/framework/framework_test.h"

namespace Quorbit::Pattern {
namespace {

struct Radio : BaseNotificationController {
    using BaseNotificationController::SetInitialised;
};

struct Radar : BaseNotificationControllerOf<int> {
    using BaseNotificationControllerOf::SetInitialised;
};

class Controllers : public Testing::FrameworkTest {
protected:
    Controllers() {
        const auto initialiser = StartManagers<>();
        radio = Radio::Create<Radio>(initialiser);
        radar = Radar::Create<Radar>(initialiser, 1);
        group->RegisterController(radio);
        group->RegisterController(radar);
    }

    void InitialiseBoth() {
        radio->SetInitialised(true);
        radar->SetInitialised(true);
    }

    int completions = 0;
    Engine::Handle<ControllerGroup> group = ControllerGroup::Create([this] { ++completions; });
    Engine::Handle<Radio> radio;
    Engine::Handle<Radar> radar;
};

TEST_F(Controllers, TheGroupCompletesAPassAfterItsLastController) {
    InitialiseBoth();
    radar->SetInitialised(false);
    EXPECT_FALSE(radio->IsInitialised());
    Step(3);
    EXPECT_TRUE(radio->IsInitialised());
    EXPECT_THROW(group->UnregisterController(radio), Base::InvalidOperationError);

    InitialiseBoth();
    Step();
    EXPECT_EQ(completions, 0);
    Step(3);
    EXPECT_EQ(completions, 1);

    group->UnregisterController(radio);
    EXPECT_THROW(group->RegisterController(radio), Base::InvalidOperationError);
}

TEST_F(Controllers, ResetCancelsTheFinalStepAndWaitsForEveryoneAgain) {
    InitialiseBoth();
    Step();
    group->Reset();
    Step(2);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(radio->IsInitialised());

    InitialiseBoth();
    Step(2);
    EXPECT_EQ(completions, 1);

    group->Dispose();
    EXPECT_FALSE(radar->IsInitialised());
}

}  // namespace
}  // namespace Quorbit::Pattern
