#pragma once

#include <filesystem>

#include "engine/io/http/HttpRequest.h"
#include "services/Engine.h"

// Uploads a file.
struct HTTPTool {
  // Posts it as the field "file" of a multipart form, on a thread of its own. The reply's text arrives on the
  // main thread, and is empty when the request failed. Throws when the file cannot be read.
  static void Upload_Request_Thread(const std::string& url, const std::filesystem::path& file,
                                    std::function<void(const std::string&)> callBack,
                                    std::vector<HttpField> form = {});
};
