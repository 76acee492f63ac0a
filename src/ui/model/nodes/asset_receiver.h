/*
 * Ties one asset load at a time to the object that wants it, so that a derived node only has to
 * override hooks. StartLoad wires the four outcomes through EndWith, which wraps a hook in a
 * callback that does nothing once the receiver is gone.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/data/assets/asset_manager.h"
#include "framework/utilities/helpers/handle_helper.h"

namespace Quorbit::Ui {

/// The side of a node that loads one T at a time and hears how that ends.
template <class T>
class AssetReceiver {
public:
    virtual ~AssetReceiver() = default;

protected:
    virtual void OnComplete(Engine::Handle<T> loaded) = 0;
    virtual void OnFailed(const IError& error) = 0;
    virtual void OnException(const std::exception_ptr& exception) = 0;
    virtual void OnCancel() {}

    /// Cancels the load before it.
    void StartLoad(AssetManager& assets, const std::string& assetName) {
        CancelLoad();
        handle = assets.LoadAsset<T>(assetName, AssetOperation<T>(EndWith(&AssetReceiver::OnComplete))
                                                    .WhenFailed(EndWith(&AssetReceiver::OnFailed))
                                                    .WhenException(EndWith(&AssetReceiver::OnException))
                                                    .WhenCancelled(EndWith(&AssetReceiver::OnCancel)));
    }

    void CancelLoad() { Helper::HandleHelper::CancelAndMakeDefault(handle); }

private:
    // Outcome is deduced from the hook, so one template serves the hooks with an argument and
    // OnCancel, which has none.
    template <class... Outcome>
    auto EndWith(void (AssetReceiver::*hook)(Outcome...)) {
        return [self = Engine::Handle<AssetReceiver>(this), hook](Outcome... outcome) {
            if (!self) return;
            // Cleared before the hook runs, because the hook may call StartLoad; clearing
            // afterwards would drop the handle of the new load.
            self->handle.reset();
            (self.Get()->*hook)(outcome...);
        };
    }

    AssetLoadHandle handle;
};

}  // namespace Quorbit::Ui
