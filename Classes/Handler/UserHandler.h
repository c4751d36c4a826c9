#pragma once
// Applies the "User" replies: the three logins and the role creation load the whole player
// state, the city change and the long-wait resynchronisation reload the city, and the queue,
// nobility, binding and profile replies change their parts.

#include "Handler/HandlerRoutes.h"
#include "Protocol/UserMessages.h"

class UserHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "User"; }
    void dispatch(std::shared_ptr<AppMessage> message) override;

    void onMessage(std::shared_ptr<Protocol::User::DoLoginResponse> reply);
    void onMessage(std::shared_ptr<Protocol::User::LoginByEmailResponse> reply);
    void onMessage(std::shared_ptr<Protocol::User::LoginByFacebookResponse> reply);
    void onMessage(std::shared_ptr<Protocol::User::CreateRoleResponse> reply);
    void onMessage(std::shared_ptr<Protocol::User::GetAllQueueResponse> reply);
    void onMessage(std::shared_ptr<Protocol::User::CompleteQueueResponse> reply);
    void onMessage(std::shared_ptr<Protocol::User::ChangeUserNameResponse> reply);
    void onMessage(std::shared_ptr<Protocol::User::ChangeUserFaceResponse> reply);
    void onMessage(std::shared_ptr<Protocol::User::GetCityInfoResponse> reply);
    void onMessage(std::shared_ptr<Protocol::User::GetNobilityInfoRespons> reply);
    void onMessage(std::shared_ptr<Protocol::User::GetNobilityRewardRespons> reply);
    void onMessage(std::shared_ptr<Protocol::User::LevelUpNobilityRespons> reply);
    void onMessage(std::shared_ptr<Protocol::User::SyncGame2LongWaitResponse> reply);
    void onMessage(std::shared_ptr<Protocol::User::BindEmailResponse> reply);
    void onMessage(std::shared_ptr<Protocol::User::BindFacebookResponse> reply);
    void onMessage(std::shared_ptr<Protocol::User::GetAllTroopQueueResponse> reply);
    void onMessage(std::shared_ptr<Protocol::User::GetUnionTroopCountWithMeResponse> reply);
    // Replies only the asking dialog reads (details, goods, pay info, name check, version,
    // the second login, and the duplicate login the network layer turns into an event).
    template <class Reply>
    void onMessage(std::shared_ptr<Reply>) {}

private:
    static void loginSequence(const Json::Value& data);
    static void updateNobility(const MemNobilityInfo& nobility, const MemNobilityInfo& realNobility);
};
