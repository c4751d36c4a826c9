#pragma once
// Applies the "User" replies: the three logins and the role creation load the whole player
// state, the city change and the long-wait resynchronisation reload the city, and the queue,
// nobility, binding and profile replies change their parts.

#include "Handler/HandlerRoutes.h"
#include "Protocol/UserMessages.h"

class UserHandler : public RoutedHandler<UserHandler> {
public:
    static constexpr const char* kType = "User";
    static const HandlerRoutes<UserHandler>& routes();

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

private:
    static void loginSequence(const Json::Value& data);
    static void updateNobility(const MemNobilityInfo& nobility, const MemNobilityInfo& realNobility);
};
