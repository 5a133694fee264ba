#include "services/network/HTTPTool.h"

#include "engine/io/Files.h"
#include "services/files/ResourceIOTool.h"
#include "services/network/Requests.h"

namespace {

Routine AwaitReply(Ref<HttpTransfer> upload, std::function<void(const std::string&)> callBack) {
  co_await UntilDone(*upload);
  const std::string reply = upload->Succeeded() ? upload->Body() : "";
  Log::Info("The upload {}", reply == "ok" ? "succeeded" : "failed");
  if (callBack) callBack(reply);
}

}  // namespace

void HTTPTool::Upload_Request_Thread(const std::string& url, const std::filesystem::path& file,
                                     std::function<void(const std::string&)> callBack,
                                     std::vector<HttpField> form) {
  form.push_back({"file", ReadFile(file), file.filename(), "application/octet-stream"});
  const auto upload = Service<Http>().Send({url, HttpMethod::PostMultipart, std::move(form)});
  ResourceIOTool::GetInstance().StartRoutine(AwaitReply(upload, std::move(callBack)));
}
