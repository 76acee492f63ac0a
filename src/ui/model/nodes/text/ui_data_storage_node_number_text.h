#pragma once

#include "ui/model/nodes/text/ui_data_storage_node_text.h"

namespace Quorbit::Ui {

/// A number, which can count towards a target by itself.
class UiDataStorageNodeNumberText : public UiDataStorageNodeRawText {
public:
    enum class ValueRoundingOption { None, Floor, Ceiling, Round, RoundToNearest10 };
    friend DESCRIBE_ENUM(ValueRoundingOption, None, Floor, Ceiling, Round, RoundToNearest10)

    static void Describe(Base::TypeBuilder<UiDataStorageNodeNumberText>& type);

    double GetNumber() const { return number; }
    /// A count that is under way overwrites it in its next frame.
    void SetNumber(double value) { number = Round(value); }
    /// Counts there over `countDuration`.
    void SetTargetNumber(double value);
    double Round(double value) const;

    bool IsAssigned() const override { return true; }
    std::string GetAssignedText() override;
    void OnShutdown() override;

    float countDuration = 0.0f;
    ValueRoundingOption valueRoundingOption = ValueRoundingOption::Floor;
    /// A pattern of Base::FormatNumber.
    std::string stringFormat;
    bool displayShortText = false;
    bool emptyWhenZero = false;

protected:
    void FormatTextInto(const std::string& originalText, std::string& formatted) override;
    UpdateState OnUpdate() override;

private:
    double number = 0.0;
    double targetNumber = 0.0;
    double startingNumber = 0.0;
    float countTimer = 0.0f;
};

/// A number that runs from a start to a target as an animate node plays. Call SetCountValues, and then set that node
/// to Start and to Forward.
class UiDataStorageNodeNumberCountText : public UiDataStorageNodeNumberText {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeNumberCountText>& type);

    static double Lerp(double start, double target, double alpha) { return (target - start) * alpha + start; }

    /// Also gives the animate node its length.
    void SetCountValues(double start, double target);
    double GetStartValue() const { return startValue; }
    void SetStartValue(double value) { startValue = value; }
    double GetTargetValue() const { return targetValue; }
    void SetTargetValue(double value) { targetValue = value; }

    double GetRawCurrentValue() const;
    /// Rounded for Floor and Ceiling only.
    double GetCurrentValue() const;

    Engine::Handle<UiDataStorageNodeAnimate> animateCountDataStorage;
    /// The seconds that a count takes, or with `perInterval` each unit of it.
    float linearDuration = 1.0f;
    bool perInterval = false;

protected:
    void FormatTextInto(const std::string& originalText, std::string& formatted) override;

private:
    double startValue = 0.0;
    double targetValue = 0.0;
};

/// 1st, 2nd, 3rd, in English.
class UiDataStorageNodeOrdinalNumber : public UiDataStorageNodeNumberText {
public:
    static std::string ToOrdinalString(int value);

    std::string GetAssignedText() override;
};

}  // namespace Quorbit::Ui
