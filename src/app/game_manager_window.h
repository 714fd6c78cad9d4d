#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/control_spots.h"
#include "app/imgui_layer.h"
#include "persistence/game_definition.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace zolbrant {

inline constexpr char kGameManagerCaption[] = "Game Co-ordinator";
inline constexpr char kNoGameFound[] = "No game found.";
inline constexpr char kGameFound[] = "Game definition found.";
inline constexpr char kGameFileUnreadable[] = "The game definition in this folder cannot be read.";
inline constexpr char kOverwriteQuestion[] = "Overwrite existing game definition?";
inline constexpr char kGameDefSaved[] = "Game definition saved.";
inline constexpr char kBadDenominationMessage[] =
    "The denomination must be a number, for example 0.02. Nothing was saved.";
inline constexpr char kGameDefNotWritten[] =
    "The game definition could not be written in this folder. Nothing was changed.";
inline constexpr int kGameTypeCount = 30;

// The owner's editor of a game folder's definition file, without its window: a chosen folder,
// what the controls hold, and the reading and saving of the file (through files).
class GameManagerForm {
 public:
  GameManagerForm(Dialogs& dialogs, FileSystem& files, std::string folder);

  const std::string& Folder() const { return folder_; }
  // The folders below the chosen one, sorted; a folder that cannot be listed has none.
  std::vector<std::string> Subfolders() const;
  // Moves to another folder and reads its definition.
  void ChooseFolder(const std::string& folder);
  // Reads the chosen folder's definition into the controls; without one only the status and
  // the feature type change.
  void ReadGameFile();
  // Asks before replacing an existing file; true when a file was written.
  bool WriteGameFile();

  GameDefEditorInput Input;  // what the controls hold
  std::string Status;        // the status label

 private:
  Dialogs& dialogs_;
  FileSystem& files_;
  std::string folder_;
  GameDefRecord record_;  // as last read: its reserved texts are written back
};

// The game manager's window ("Game Co-ordinator"), modal over the game until closed.
class GameManagerWindow {
 public:
  GameManagerWindow(ProgramHost& host, ImGuiLayer& layer, Dialogs& dialogs, FileSystem& files,
                    ImGuiLayer::ModalHooks hooks, std::string folder,
                    std::int32_t running_game_type, std::string running_game_name);
  ~GameManagerWindow();
  GameManagerWindow(const GameManagerWindow&) = delete;
  GameManagerWindow& operator=(const GameManagerWindow&) = delete;

  // Shows the window until the owner closes it.
  void Run();
  GameManagerForm& Form() { return form_; }
  std::optional<Rect> ControlRect(const std::string& caption) const { return spots_.Find(caption); }
  // The window open now, for whoever drives the program without an owner at the keys.
  static GameManagerWindow* Current() { return current_; }

 private:
  void Build();
  std::string GameTypeLabel(int index) const;

  ProgramHost& host_;
  ImGuiLayer& layer_;
  ImGuiLayer::ModalHooks hooks_;
  GameManagerForm form_;
  std::int32_t running_game_type_;
  std::string running_game_name_;
  ControlSpots spots_;
  int panel_ = 0;
  bool open_ = false;
  bool acting_ = false;
  std::function<void()> pending_;  // a button's action, run outside the frame
  static GameManagerWindow* current_;
};

}  // namespace zolbrant
