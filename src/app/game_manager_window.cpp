/*
 * The game manager: a form that edits the game definition file of a chosen folder, and a modal
 * window that draws it over the game. The form reads that folder's file when it is made and
 * whenever the folder changes, and writes it only after asking before an overwrite. `Run` adds a
 * panel to the ImGui layer and loops on `RunModal`. Clicks in `Build` only store an action in
 * `pending_`, and `Run` performs it between frames with the panel hidden, because the action may
 * show a modal box of its own.
 */
#include "app/game_manager_window.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/imgui_widgets.h"
#include "app/main_menu.h"

namespace zolbrant {

// The window whose `Run` is in progress; it is cleared when `Run` ends or when that window is
// destroyed.
GameManagerWindow* GameManagerWindow::current_ = nullptr;

// --- Form -----------------------------------------------------------------------------------

GameManagerForm::GameManagerForm(Dialogs& dialogs, FileSystem& files, std::string folder)
    : dialogs_(dialogs), files_(files), folder_(std::move(folder)) {
  // The starting denomination stays until a game file is found in the folder.
  Input.DenominationText = "0.02";
  std::error_code error;
  // If the absolute path cannot be formed, the folder is kept as it was given.
  const std::filesystem::path absolute = std::filesystem::absolute(folder_, error);
  if (!error) folder_ = absolute.lexically_normal().string();
  // `lexically_normal` keeps a trailing separator, so one is removed here, except from a folder
  // that is "/" alone (size 1).
  if (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
  ReadGameFile();
}

std::vector<std::string> GameManagerForm::Subfolders() const {
  std::vector<std::string> names;
  std::error_code error;
  // A listing error ends the walk, and the names gathered so far are still returned; an entry
  // whose type cannot be read is skipped.
  for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
       it.increment(error)) {
    std::error_code ignored;
    if (it->is_directory(ignored)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void GameManagerForm::ChooseFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::path chosen = std::filesystem::path(folder).lexically_normal();
  // A path that ends in a separator, such as "a/b/", has an empty filename and is replaced by its
  // parent "a/b". A root is left as it is.
  if (chosen.has_filename() == false && chosen.has_parent_path() && chosen != chosen.root_path()) {
    chosen = chosen.parent_path();
  }
  // A folder that is not a directory changes nothing, and no file is read.
  if (!std::filesystem::is_directory(chosen, error)) return;
  folder_ = chosen.string();
  ReadGameFile();
}

void GameManagerForm::ReadGameFile() {
  const GameFileRead read = zolbrant::ReadGameFile(files_, folder_);
  switch (read.Status) {
    case GameFileStatus::Found:
      record_ = read.Record;
      Input.FeatureIndex = record_.FeatureType;
      // A type outside 0 to kGameTypeCount-1 becomes -1, so the combo's preview shows nothing.
      Input.GameTypeIndex =
          record_.GameType >= 0 && record_.GameType < kGameTypeCount ? record_.GameType : -1;
      Input.DenominationText = FormatDenomination(record_.Denomination);
      Input.GameName = record_.GameName;
      Input.PaytableText1 = record_.PaytableText1;
      Input.PaytableText2 = record_.PaytableText2;
      Status = kGameFound;
      break;
    case GameFileStatus::NotFound:
      // The other controls keep what they hold, so a definition can be copied to a new folder.
      record_ = GameDefRecord{};
      Status = kNoGameFound;
      Input.FeatureIndex = -1;
      break;
    // The record and every input keep what the previous folder gave them.
    case GameFileStatus::Unreadable:
      Status = kGameFileUnreadable;
      break;
  }
}

// Returns true only when the file was written. Cancelling the overwrite question writes nothing,
// and each failed write is reported in its own box.
bool GameManagerForm::WriteGameFile() {
  if (GameFileExists(files_, folder_) &&
      dialogs_.MessageBox(kOverwriteQuestion, kGameManagerCaption, DialogKind::Warning,
                          DialogButtons::OkCancel) != DialogChoice::Ok) {
    return false;
  }
  switch (FinalWriteGameFile(files_, folder_, Input, record_)) {
    case GameFileWrite::Written:
      Status = kGameDefSaved;
      return true;
    case GameFileWrite::BadDenomination:
      dialogs_.MessageBox(kBadDenominationMessage, kGameManagerCaption, DialogKind::Error,
                          DialogButtons::Ok);
      return false;
    case GameFileWrite::WriteFailed:
      dialogs_.MessageBox(kGameDefNotWritten, kGameManagerCaption, DialogKind::Error,
                          DialogButtons::Ok);
      return false;
  }
  // Reached only for a value outside the enum's three cases.
  return false;
}

// --- Window ---------------------------------------------------------------------------------

GameManagerWindow::GameManagerWindow(ProgramHost& host, ImGuiLayer& layer, Dialogs& dialogs,
                                     FileSystem& files, ImGuiLayer::ModalHooks hooks,
                                     std::string folder, std::int32_t running_game_type,
                                     std::string running_game_name)
    : host_(host),
      layer_(layer),
      hooks_(std::move(hooks)),
      form_(dialogs, files, std::move(folder)),
      running_game_type_(running_game_type),
      running_game_name_(std::move(running_game_name)) {}

GameManagerWindow::~GameManagerWindow() {
  // `panel_` is nonzero only while `Run` is in progress, so this removes a panel that `Run` left
  // behind.
  if (panel_ != 0) layer_.RemovePanel(panel_);
  if (current_ == this) current_ = nullptr;
}

std::string GameManagerWindow::GameTypeLabel(int index) const {
  // For example, index 2 while the running game is type 2 gives "2  Game type 2 (" + running name
  // + ")".
  std::string label = std::to_string(index) + "  Game type " + std::to_string(index);
  if (index == running_game_type_) label += " (" + running_game_name_ + ")";
  return label;
}

void GameManagerWindow::Run() {
  open_ = true;
  current_ = this;
  // Hidden while a button's action shows a box: both are modal popups, and only one may be.
  panel_ = layer_.AddPanel(ImGuiLayer::Panel{[this] { return !acting_; }, [this] { Build(); }});
  ImGuiLayer::ModalHooks hooks = hooks_;
  // A copy of the caller's hooks whose close request also ends this loop before passing the
  // request on.
  hooks.CloseRequested = [this] {
    open_ = false;
    if (hooks_.CloseRequested) hooks_.CloseRequested();
  };
  while (open_) {
    // Returns once the window is closed or a click has left an action waiting.
    layer_.RunModal(
        host_, [this] { return !open_ || pending_ != nullptr; }, hooks);
    // Saving may ask a question, which is a modal box of its own.
    if (std::function<void()> action = std::exchange(pending_, nullptr)) {
      acting_ = true;
      action();
      acting_ = false;
    }
  }
  layer_.RemovePanel(panel_);
  panel_ = 0;
  current_ = nullptr;
  // The layer is redrawn now, so the popup disappears without waiting for other drawing.
  layer_.Refresh();
}

void GameManagerWindow::Build() {
  // The control names are gathered afresh on each frame from the `Note` calls below.
  spots_.Clear();
  const ImGuiViewport* view = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(view->GetCenter(), ImGuiCond_Always, ImVec2(0.5F, 0.5F));
  ImGui::SetNextWindowSize(ImVec2(600, 500), ImGuiCond_Always);
  const std::string id = std::string(kGameManagerCaption) + "###game-manager";
  // The popup is reopened when it is not open, for example after the panel was hidden while an
  // action ran.
  if (!ImGui::IsPopupOpen(id.c_str())) ImGui::OpenPopup(id.c_str());
  constexpr ImGuiWindowFlags kFlags =
      ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;
  if (!ImGui::BeginPopupModal(id.c_str(), nullptr, kFlags)) return;
  const ImVec4 heading = ImGui::GetStyleColorVec4(ImGuiCol_CheckMark);

  ImGui::TextColored(heading, "Game Location on Hard Drive");
  ImGui::TextWrapped("%s", form_.Folder().c_str());
  if (ImGui::BeginListBox("##folders", ImVec2(-1, 140))) {
    if (ImGui::Selectable("[..]  (the folder above)")) {
      // Only stored here; `Run` changes the folder and rereads its file after this frame, outside
      // the list being drawn.
      pending_ = [this] {
        form_.ChooseFolder(std::filesystem::path(form_.Folder()).parent_path().string());
      };
    }
    spots_.Note("..");
    for (const std::string& name : form_.Subfolders()) {
      const std::string label = "[" + name + "]##" + name;
      if (ImGui::Selectable(label.c_str())) {
        pending_ = [this, name] {
          form_.ChooseFolder((std::filesystem::path(form_.Folder()) / name).string());
        };
      }
      spots_.Note(name);
    }
    ImGui::EndListBox();
  }
  ImGui::TextColored(heading, "%s", form_.Status.c_str());
  ImGui::Separator();

  ImGui::TextColored(heading, "General Settings");
  GameDefEditorInput& in = form_.Input;
  ImGui::PushItemWidth(380);
  ImGui::InputText("Name for Game", &in.GameName);
  spots_.Note("Name for Game");
  ImGui::InputText("Paytable Text 1", &in.PaytableText1);
  ImGui::InputText("Paytable Text 2", &in.PaytableText2);
  ImGui::InputText("Denomination", &in.DenominationText);
  spots_.Note("Denomination");
  const std::string preview = in.GameTypeIndex >= 0 ? GameTypeLabel(in.GameTypeIndex) : "";
  if (ImGui::BeginCombo("Game Type", preview.c_str())) {
    for (int i = 0; i < kGameTypeCount; ++i) {
      if (ImGui::Selectable(GameTypeLabel(i).c_str(), i == in.GameTypeIndex)) in.GameTypeIndex = i;
    }
    ImGui::EndCombo();
  }
  spots_.Note("Game Type");
  ImGui::PopItemWidth();

  // The buttons sit on the bottom row: the window height less one framed row and 10 pixels.
  ImGui::SetCursorPosY(ImGui::GetWindowHeight() - ImGui::GetFrameHeightWithSpacing() - 10);
  const std::string save = ShownCaption("&Save Changes to Game Definition");
  if (ImGui::Button(save.c_str())) pending_ = [this] { form_.WriteGameFile(); };
  spots_.Note("&Save Changes to Game Definition");
  ImGui::SameLine(ImGui::GetWindowContentRegionMax().x - 100);
  // Clearing `open_` closes the popup in this same frame (below) and ends `Run`'s loop.
  if (ImGui::Button(ShownCaption("&Close").c_str(), ImVec2(100, 0))) open_ = false;
  spots_.Note("&Close");
  if (!open_) ImGui::CloseCurrentPopup();
  ImGui::EndPopup();
}

}  // namespace zolbrant
