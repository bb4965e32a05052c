#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Quenzal::State {

// The social login service as the game uses it. The layer that owns the
// service sets the implementation (Velmoran::State::Outlet<ILoginSdk>); while
// none is set the player counts as signed out. Replies arrive on the main
// thread, possibly later than the call.
class ILoginSdk {
public:
    using Reply = std::function<void()>;
    // The fields of a graph query's result; empty when the query failed.
    using GraphReply = std::function<void(const std::map<std::string, std::string>& result)>;

    virtual ~ILoginSdk() = default;

    virtual bool IsInitialized() const = 0;
    // `onInitialized` runs once the start has ended, whether or not it worked.
    virtual void Init(Reply onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    // Throws (std::exception) when the sign-in cannot be started.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, Reply onReply) = 0;
    virtual void LogOut() = 0;
    // A GET of the graph path, such as "/me?fields=id".
    virtual void GraphGet(const std::string& path, GraphReply onReply) = 0;
    // The signed-in player's access token, which a server can check with the
    // social network; empty when signed out or when the service gives none.
    virtual std::string AccessToken() const { return {}; }
};

}  // namespace Quenzal::State
