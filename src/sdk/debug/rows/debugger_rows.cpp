#include "sdk/debug/rows/debugger_rows.h"

#include "engine/base/strings.h"

namespace glimmora {
namespace {

constexpr Color kTrueColor{0.42f, 1, 0.37f, 1};
constexpr Color kFalseColor{1, 0.45f, 0.42f, 1};

}  // namespace

void NorvikDebuggerSlotInfo::SetupBlocInfo(std::string title, std::string info) {
    blocTitle->text = std::move(title);
    blocInfo->text = std::move(info);
}

void NorvikDebuggerToggleInfo::SetupToggleInfo(std::string title, const std::function<void(bool)>& callback,
                                               bool defaultValue) {
    // A closing remark in brackets gets a smaller line of its own, so that it is not broken in the middle.
    if (const std::size_t remark = title.rfind(" ("); remark != std::string::npos)
        title.replace(remark, 1, "\n<size=80%>").append("</size>");
    blocTitle->text = std::move(title);
    toggle->valueChanged.Subscribe(*this, callback);
    toggle->SetOnQuietly(defaultValue);
    callback(defaultValue);
}

void NorvikDebuggerButtonInfo::SetupButtonInfo(std::string_view title, std::function<void()> callback) {
    // None of our fonts has the clipboard sign, so the label carries it as a picture.
    blocTitle->text = Strings::ReplaceAll(title, "📋", "<sprite=0>");
    button->clicked.Subscribe(*this, std::move(callback));
}

void NorvikDebuggerRemoteParam::SetupRemoteParam(std::string key, const std::string& value) {
    remoteParamKey->text = std::move(key);
    remoteParamValue->text = value;
    if (value == "True") remoteParamValue->color = kTrueColor;
    if (value == "False") remoteParamValue->color = kFalseColor;
}

}  // namespace glimmora
