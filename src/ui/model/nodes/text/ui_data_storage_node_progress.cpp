#include "ui/model/nodes/text/ui_data_storage_node_progress.h"

#include "ui/model/nodes/text/ui_data_storage_node_number_text.h"

namespace Quorbit::Ui {

void UiDataStorageNodeCount::Describe(Base::TypeBuilder<UiDataStorageNodeCount>& type) {
    using Self = UiDataStorageNodeCount;
    type.Extends<UiDataStorageNode>().Field("defaultValue", &Self::defaultValue).Field("countValue", &Self::countValue);
}

void UiDataStorageNodeProgress::Describe(Base::TypeBuilder<UiDataStorageNodeProgress>& type) {
    using Self = UiDataStorageNodeProgress;
    type.Extends<UiDataStorageNode>()
        .Field("defaultValue", &Self::defaultValue)
        .Field("progressValue", &Self::progressValue);
}

void UiDataStorageNodeProgressNumber::Describe(Base::TypeBuilder<UiDataStorageNodeProgressNumber>& type) {
    using Self = UiDataStorageNodeProgressNumber;
    type.Extends<UiDataStorageNodeProgress>()
        .Field("numberText", &Self::numberText)
        .Field("lowValue", &Self::lowValue)
        .Field("highValue", &Self::highValue);
}

float UiDataStorageNodeProgressNumber::GetProgress() {
    const float progress = UiDataStorageNodeProgress::GetProgress();
    if (numberText) numberText->SetNumber(Base::Lerp(lowValue, highValue, progress));
    return progress;
}

void UiDataStorageNodeProgressNumber::SetRange(float low, float high) {
    lowValue = low;
    highValue = high;
}

void UiDataStorageNodeNumberCountProgress::Describe(Base::TypeBuilder<UiDataStorageNodeNumberCountProgress>& type) {
    using Self = UiDataStorageNodeNumberCountProgress;
    type.Extends<UiDataStorageNodeProgress>()
        .Field("numberCountText", &Self::numberCountText)
        .Field("minimumValue", &Self::minimumValue)
        .Field("maximumValue", &Self::maximumValue);
}

float UiDataStorageNodeNumberCountProgress::GetProgress() {
    if (!numberCountText) return UiDataStorageNodeProgress::GetProgress();
    return Base::InverseLerp(minimumValue, maximumValue, static_cast<float>(numberCountText->GetRawCurrentValue()));
}

}  // namespace Quorbit::Ui
