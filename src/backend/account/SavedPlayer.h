#pragma once

namespace backline {

class AccountWrapper;
struct LoginResult;
struct UserAccountInfo;

/// True until the account has been marked as having played.
bool IsNewPlayer(const LoginResult& login);
/// Replaces the player's data with what the login brought. A value that cannot be read is logged and counts as absent.
void LoadSavedPlayer(const LoginResult& login);
void SaveLinkStatus(AccountWrapper& account, const UserAccountInfo& info);

} // namespace backline
