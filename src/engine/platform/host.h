#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The program and the computer it runs on. All of it works without a window. Main thread only.
namespace glimmora::Host {

/// Where the game keeps its files.
const std::filesystem::path& DataFolder();

/// As players know the game.
std::string ProductName();
/// Of the game, as in "1.0.0".
std::string Version();
/// The name under which stores and services know the game.
std::string Identifier();
std::string EngineVersion();
/// As in "Linux".
std::string Platform();
std::string DeviceModel();
std::string OperatingSystem();
/// Whether this is a designers' build, configured with GLIMMORA_EDITOR.
bool IsEditor();

/// Asks for the program to end after this frame.
void Quit();
bool QuitRequested();

/// Logs "Opening " and the address, and with a window hands it to the desktop.
void OpenUrl(const std::string& url);

/// The desktop's clipboard; without a window, one of the program's own.
std::string Clipboard();
void SetClipboard(const std::string& text);

/// The most frames a second that a window runs; 60 at first.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
/// For how many seconds after the last input a window keeps the screen awake; 0 at first.
int SleepTimeout();
void SetSleepTimeout(int seconds);

/// For the engine's start.
void Start(std::filesystem::path dataFolder);
/// For the window: whether links and the clipboard reach the desktop.
void SetOnDesktop(bool onDesktop);

}  // namespace glimmora::Host
