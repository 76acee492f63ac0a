#pragma once

#include <span>
#include <vector>

#include "engine/core/machine/screen.h"
#include "framework/runtime/objects/vantle_behaviour.h"

namespace Quorbit::Ui::UiAdjust {

/// The kinds of display that need layout corrections by hand.
enum class UiAdjustDisplayType { None, iPhoneX };
DESCRIBE_ENUM(UiAdjustDisplayType, None, iPhoneX)

/// A correction of one UI property for particular displays and orientations, applied by the scene's controller.
class UiAdjustComponent : public VantleBehaviour {
public:
    virtual void AdjustUi(UiAdjustDisplayType adjustType, Engine::ScreenOrientation screenOrientation) = 0;
};

/// A correction of a value of type T. Each adjustment starts again from the value as designed, recorded when the
/// component is created, so that corrections never pile up.
template <class T>
class UiAdjustGeneric : public UiAdjustComponent {
public:
    struct AdjustInfo {
        static void Describe(Base::TypeBuilder<AdjustInfo>& type) {
            type.Field("adjustType", &AdjustInfo::adjustType)
                .Field("screenOrientation", &AdjustInfo::screenOrientation)
                .Field("adjustDelta", &AdjustInfo::adjustDelta);
        }

        UiAdjustDisplayType adjustType = UiAdjustDisplayType::iPhoneX;
        Engine::ScreenOrientation screenOrientation = Engine::ScreenOrientation::Unknown;
        T adjustDelta{};
    };

    /// Puts the designed value back, then applies the first entry made for exactly this display and orientation.
    void AdjustUi(UiAdjustDisplayType adjustType, Engine::ScreenOrientation screenOrientation) override {
        SetUiValue(unadjustedValue);
        for (const AdjustInfo& info : GetAdjustInfos()) {
            if (info.adjustType == adjustType && info.screenOrientation == screenOrientation) {
                ApplyAdjustDelta(info.adjustDelta);
                return;
            }
        }
    }

    virtual std::span<const AdjustInfo> GetAdjustInfos() const = 0;
    virtual void CacheUiComponent() = 0;
    virtual T GetCurrentUiValue() const = 0;
    virtual void SetUiValue(const T& value) = 0;
    virtual void ApplyAdjustDelta(const T& delta) = 0;

protected:
    void Awake() override {
        UiAdjustComponent::Awake();
        CacheUiComponent();
        unadjustedValue = GetCurrentUiValue();
    }

    T unadjustedValue{};
};

/// An adjustment of a value of type T whose entries are written with the component.
template <class T>
class UiAdjustListOf : public UiAdjustGeneric<T> {
public:
    using Info = typename UiAdjustGeneric<T>::AdjustInfo;

    std::span<const Info> GetAdjustInfos() const override { return adjustInfos; }

protected:
    template <class Adjustment>
    static void DescribeList(Base::TypeBuilder<Adjustment>& type) {
        type.Field("adjustInfos", &UiAdjustListOf::adjustInfos);
    }

private:
    std::vector<Info> adjustInfos;
};

class UiAdjustFloat : public UiAdjustListOf<float> {
public:
    using AdjustInfoFloat = Info;
};

class UiAdjustVector3 : public UiAdjustListOf<Base::Vec3> {
public:
    using AdjustInfoVector3 = Info;
};

}  // namespace Quorbit::Ui::UiAdjust
