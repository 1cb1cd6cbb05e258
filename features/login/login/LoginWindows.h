#pragma once
// The login road's windows, registered with the window framework by name when the login manager
// is made: "Login", "LoginBg", "LoginRegist", "LoginVisitBox" and "ServerList".
namespace kt {

class LoginManager;

void registerLoginWindows(LoginManager& mgr);

} // namespace kt
