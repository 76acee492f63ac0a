#pragma once

#include "ui/model/ui_data_storage_node.h"

namespace Quorbit::Ui {

class UiDataStorageNodeNumberCountText;
class UiDataStorageNodeNumberText;

/// How many of something to show.
class UiDataStorageNodeCount : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeCount>& type);

    virtual int GetCount() { return countValue.GetValueOr(defaultValue); }
    virtual void SetCount(int count) { countValue.SetValue(count); }

    int defaultValue = 0;
    IntegerValue countValue;
};

/// How full a bar is, from 0 to 1.
class UiDataStorageNodeProgress : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeProgress>& type);

    virtual float GetProgress() { return progressValue.GetValueOr(defaultValue); }
    virtual void SetProgress(float progress) { progressValue.SetValue(progress); }

    float defaultValue = 0.0f;
    FloatValue progressValue;
};

/// A progress that, whenever it is read, writes its place in a range to a number text.
class UiDataStorageNodeProgressNumber : public UiDataStorageNodeProgress {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeProgressNumber>& type);

    float GetProgress() override;
    void SetRange(float low, float high);

    Engine::Handle<UiDataStorageNodeNumberText> numberText;

private:
    float lowValue = 0.0f;
    float highValue = 0.0f;
};

/// A progress that follows a counting number through a range.
class UiDataStorageNodeNumberCountProgress : public UiDataStorageNodeProgress {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeNumberCountProgress>& type);

    float GetProgress() override;

    Engine::Handle<UiDataStorageNodeNumberCountText> numberCountText;
    float minimumValue = 0.0f;
    float maximumValue = 0.0f;
};

}  // namespace Quorbit::Ui
