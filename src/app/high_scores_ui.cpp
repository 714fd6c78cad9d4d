// The high scores in the window: the top-ten screen, the new-best sign ("H" item and the
// picture in the top-left corner) and sending the best win to the online rankings.
#include <imgui.h>

#include <random>

#include "app/caption.h"
#include "app/game_program.h"
#include "app/top_ten_screen.h"
#include "platform/system/machine_identity.h"

namespace zolbrant {
namespace {

constexpr char kSendingText[] = "Sending your highscore...";
constexpr char kNoRankingsMessage[] = "The online rankings are not available in this game.";
constexpr int kNewBestMargin = 4;

}  // namespace

void GameProgram::CreateScoreSending() {
  // An account and a sender are made only when both the high scores and the digest exist; without
  // a sender, SendHighScores tells the player the rankings are unavailable.
  if (!high_scores_ || !digest_) return;
  account_ = std::make_unique<RankingAccount>(*store_, [] {
    std::random_device device;
    // The account's generator gives a number from 1000 to 9999: device() % 9000 is 0 to 8999, plus
    // 1000.
    return static_cast<std::int32_t>(1000 + device() % 9000);
  });
  // The hooks connect the sender to the window, sounds, files and clock through these lambdas.
  ScoreSenderHooks hooks;
  hooks.EnableSendControls = [this](bool) {
    // The menu and the send buttons read ScoreSendingEnabled as they are drawn.
    if (created_) window_->Surfaces().Refresh();
  };
  hooks.SendingStarted = [this] { window_->Surfaces().Refresh(); };
  hooks.ScoreAnswered = [this] { HideNewBest(); };
  hooks.PlayWave = [this](std::string_view name) {
    cycle_->sounds().PlaySoundByCheck(name, 0, true);
  };
  hooks.PlayFile = [this](std::string_view name) { cycle_->sounds().PlayFile(name); };
  hooks.FileExists = [this](std::string_view name) {
    // Names are checked relative to the game folder.
    return files_->PathExists(session_.GameFolder + "/" + std::string(name));
  };
  hooks.Wait = [this](int ms) { cycle_->clock().ForceWait(ms); };
  // The identity's first field is empty and its last is zero.
  hooks.Identity = [] { return SubmissionIdentity{"", MachineId(), ComputerName(), 0}; };
  sender_ = std::make_unique<ScoreSender>(session_, *high_scores_, *account_, *setup_.Http,
                                          *dialogs_, *digest_, std::move(hooks));
  // The panel is drawn while a new best is shown or while a send is out, so during a submission
  // the sending label replaces the badge.
  new_best_panel_ = imgui_->AddPanel(
      ImGuiLayer::Panel{[this] { return window_->NewBestShown() || !ScoreSendingEnabled(); },
                        [this] { BuildNewBestPanel(); }});
}

void GameProgram::BuildNewBestPanel() {
  const Rect area = window_->Surfaces().DrawingArea();
  ImGui::SetNextWindowPos(ImVec2(static_cast<float>(area.x + kNewBestMargin),
                                 static_cast<float>(area.y + kNewBestMargin)));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0F);
  constexpr ImGuiWindowFlags kFlags =
      ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
      ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize;
  if (ImGui::Begin("##newbest", nullptr, kFlags)) {
    // While a send is out a dark button shows the sending text, and its click result is ignored.
    if (!ScoreSendingEnabled()) {
      ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.1F, 0.08F, 0.05F, 0.9F));
      ImGui::Button(kSendingText);
      ImGui::PopStyleColor();
    } else if (const ImageItem* badge = window_->Images().Find("IHS");
               badge != nullptr && badge->Texture != nullptr) {
      ImGui::Image(static_cast<ImTextureID>(badge->Texture),
                   ImVec2(static_cast<float>(badge->Width), static_cast<float>(badge->Height)));
      if (ImGui::IsItemClicked()) imgui_->Post([this] { SendHighScores(); });
      if (ImGui::IsItemHovered())
        ImGui::SetTooltip("Send your new best win to the online rankings");
    } else if (ImGui::Button("New best! Click to send")) {
      imgui_->Post([this] { SendHighScores(); });
    }
  }
  ImGui::End();
  ImGui::PopStyleVar(2);
}

void GameProgram::HideNewBest() {
  // The caption is refreshed because Caption reads NewBestShown.
  window_->HideNewBestIndicator();
  RefreshMainCaption();
  window_->Surfaces().Refresh();
}

void GameProgram::SendHighScores() {
  if (!sender_) {
    ShowInformation(kNoRankingsMessage);
    return;
  }
  sender_->Send();
}

void GameProgram::ChangeAccountCode() {
  if (account_) account_->AskAccountCode(*dialogs_);
}

void GameProgram::ShowHighScores() {
  // Nor while a gambled card or roulette bet is settled: its result is still being shown.
  if (session_.Activity.SpinInProgress || session_.Activity.InFeature ||
      session_.Activity.GambleActive || paytable_->PaytableShown) {
    return;
  }
  ShowTop10(true);
}

void GameProgram::ShowTop10(bool flip) {
  if (!high_scores_) return;
  cycle_->StopFlashAndCountUp();
  high_scores_->Showing = true;
  Canvas& canvas = window_->Surfaces();
  DrawTopTen(canvas, window_->Images(), *high_scores_);
  // flip false draws without presenting, which is left to the caller; the reel window is hidden
  // either way.
  canvas.ShowReelWindow(false);
  if (flip) canvas.Present(Surface::Main);
}

void GameProgram::CloseTop10() {
  if (!high_scores_) return;
  high_scores_->Showing = false;
  // With Showing false, RedrawMainScreen repaints whatever the top ten covered.
  RedrawMainScreen();
}

}  // namespace zolbrant
