#pragma once
#include <memory>
#include <string>

#include "app/content/ContentRequest.h"

namespace Quenzal::Utils {

// The download side of remote content: GETs addresses of the content server.
// An address without a server part (Configs::BaseCDN is empty) is taken
// relative to the client's own content-server endpoint. The game ships no
// client, so remote content stays off.
class IContentClient {
public:
    virtual ~IContentClient() = default;
    virtual std::shared_ptr<ContentRequest> Get(const std::string& address) = 0;
};

}  // namespace Quenzal::Utils
