#pragma once

#include "base/tracked.h"
#include "platform/sdk/score_service.h"

namespace Quorbit::Social {

namespace Scores = Platform::Scores;
using Scores::SuccessCallback;

class SocialPlatform;

/// Someone on a social network.
class IQuorbitUserProfile : public virtual Scores::IUserProfile {
public:
    virtual Base::Handle<SocialPlatform> GetSocialPlatform() const = 0;
    virtual void Invite() = 0;
};

using Profiles = Scores::List<IQuorbitUserProfile>;

/// The player of this device on a social network.
class IQuorbitLocalUser : public virtual IQuorbitUserProfile, public Scores::ILocalUser {
public:
    /// Empty until they have been loaded.
    virtual const Profiles& GetFriends() const = 0;
};

/// The base of every network's profiles.
class QuorbitUserProfile : public Base::Tracked, public virtual IQuorbitUserProfile {
public:
    explicit QuorbitUserProfile(Base::Handle<SocialPlatform> platform) : cachedSocialPlatform(platform) {}

    Base::Handle<SocialPlatform> GetSocialPlatform() const override { return cachedSocialPlatform; }
    virtual bool HasImage() const = 0;
    virtual void FetchImage(SuccessCallback complete) = 0;

private:
    Base::Handle<SocialPlatform> cachedSocialPlatform;
};

}  // namespace Quorbit::Social
