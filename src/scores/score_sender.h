#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/session.h"
#include "platform/dialogs.h"
#include "platform/digest.h"
#include "platform/http.h"
#include "scores/high_scores.h"
#include "scores/ranking_account.h"
#include "scores/score_submission.h"

namespace zolbrant {

inline constexpr std::string_view kWaitForGameMessage =
    "Please wait until game is finished before sending highscores.";
inline constexpr std::string_view kNoScoreMessage =
    "Please try again when you have a highscore greater than zero.";
inline constexpr std::string_view kStillSendingMessage =
    "Your highscore is being sent, please wait for the reply.";
inline constexpr std::string_view kNotSentMessage =
    "Your highscore could not be sent to the online rankings";
inline constexpr std::string_view kRefusedMessage = "The online rankings refused your highscore: ";

// What sending asks of the window and the sound.
struct ScoreSenderHooks {
  // The four send controls; disabled while a request is out (the window shows "sending").
  std::function<void(bool enabled)> EnableSendControls;
  // Sending starts: the new-best picture goes and the credit meter is redrawn.
  std::function<void()> SendingStarted;
  // The ranking server answered: the "H" item and the picture go, the caption is redrawn.
  std::function<void()> ScoreAnswered;
  // Voice: a named wave and an Ogg file below the game folder.
  std::function<void(std::string_view)> PlayWave;
  std::function<void(std::string_view)> PlayFile;
  std::function<bool(std::string_view)> FileExists;
  std::function<void(int ms)> Wait;
  // Who sends (the account code is filled in from the account).
  std::function<SubmissionIdentity()> Identity;
};

// Sends the better best win to the online ranking and acts on the reply. Only one request is
// out at a time; the reply comes back on the game's thread through the HTTP client.
class ScoreSender {
 public:
  ScoreSender(GameSession& session, THighScores& scores, RankingAccount& account, HttpClient& http,
              Dialogs& dialogs, Digest& digest, ScoreSenderHooks hooks);

  // The whole submission from a send control or key: refusals, the account code, the request.
  void Send();
  bool Sending() const { return sending_; }

 private:
  void Finish();
  void Answered(const HttpReply& reply);
  void Inform(const std::string& text, DialogKind kind = DialogKind::Information);
  void Speak(std::string_view body);

  GameSession& session_;
  THighScores& scores_;
  RankingAccount& account_;
  HttpClient& http_;
  Dialogs& dialogs_;
  Digest& digest_;
  ScoreSenderHooks hooks_;
  bool sending_ = false;
  // The client outlives the sender: a reply that comes after the sender is gone is dropped.
  std::shared_ptr<ScoreSender*> self_ = std::make_shared<ScoreSender*>(this);
};

}  // namespace zolbrant
