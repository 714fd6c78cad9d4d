/*
 * Runs one score submission from start to finish and reacts to the server's reply. Send refuses
 * while a request is out or a game is busy. Otherwise it sets sending_, disables the controls,
 * picks the best record, makes sure an account code exists, and issues the HTTP request. Answered
 * handles the reply: it shows a message, plays voice clips, or passes the body to the high-score
 * store. Every path that ends after sending_ was set goes through Finish, which clears the flag
 * and re-enables the controls.
 */
#include "scores/score_sender.h"

#include <algorithm>
#include <utility>

namespace zolbrant {
namespace {

// Longest refusal text shown; a server never needs more for a sentence.
constexpr std::size_t kShownReplyMax = 400;

// Keeps at most the first 400 characters and turns control and non-ASCII bytes into '?', keeping
// newlines, so "bad\tname" shows as "bad?name".
std::string Printable(std::string_view text) {
  std::string out;
  for (const char c : text.substr(0, kShownReplyMax)) {
    const auto u = static_cast<unsigned char>(c);
    out += (u >= 0x20 && u < 0x7F) || c == '\n' ? c : '?';
  }
  return out;
}

}  // namespace

ScoreSender::ScoreSender(GameSession& session, THighScores& scores, RankingAccount& account,
                         HttpClient& http, Dialogs& dialogs, Digest& digest, ScoreSenderHooks hooks)
    : session_(session),
      scores_(scores),
      account_(account),
      http_(http),
      dialogs_(dialogs),
      digest_(digest),
      hooks_(std::move(hooks)) {}

void ScoreSender::Inform(const std::string& text, DialogKind kind) {
  dialogs_.MessageBox(text, "Online Rankings", kind, DialogButtons::Ok);
}

void ScoreSender::Send() {
  // This check comes first, so a second press only shows a message and never touches the request
  // already out.
  if (sending_) {
    Inform(std::string(kStillSendingMessage));
    return;
  }
  if (session_.Activity.SpinInProgress || session_.Activity.InFeature) {
    Inform(std::string(kWaitForGameMessage));
    return;
  }
  // From here on, every early return must call Finish, or the controls would stay disabled.
  sending_ = true;
  hooks_.SendingStarted();
  hooks_.EnableSendControls(false);

  const ChosenRecord record = ChooseRecord(session_.Best);
  if (!HasPositiveScore(record)) {
    Inform(std::string(kNoScoreMessage));
    Finish();
    return;
  }
  // With no account code the player is asked for one; if they cancel, nothing is sent.
  if (!account_.AccountCode() && !account_.AskAccountCode(dialogs_)) {
    Finish();
    return;
  }
  SubmissionIdentity identity = hooks_.Identity();
  identity.AccountCode = account_.AccountCode().value_or("");
  identity.InstallationNumber = account_.InstallationNumber();

  if (session_.Options.GreetingsOn) hooks_.PlayWave("Transmitting");
  const RankingConfig& config = scores_.Ranking();
  const HttpRequest request =
      SubmissionRequest(BuildSubmissionFields(session_, record, identity, config, digest_), config);
  // The callback holds only a weak_ptr to self_. Once the sender is destroyed, lock() fails and
  // the reply is ignored instead of reaching a dead object.
  http_.Get(request, [self = std::weak_ptr<ScoreSender*>(self_)](HttpReply reply) {
    if (const std::shared_ptr<ScoreSender*> sender = self.lock()) (*sender)->Answered(reply);
  });
}

void ScoreSender::Answered(const HttpReply& reply) {
  // Whatever happens to the reply, the controls come back.
  struct Finally {
    ScoreSender* sender;
    ~Finally() { sender->Finish(); }
  } finally{this};

  if (!reply.Delivered) {
    // Told, not silent: the "H" stays so the player can try again.
    Inform(std::string(kNotSentMessage) + " (" + reply.Error + "). Please try again later.",
           DialogKind::Warning);
    return;
  }
  if (reply.Status >= 200 && reply.Status < 300) {
    if (session_.Options.GreetingsOn) Speak(reply.Body);
    scores_.ProcessReply(reply.Body);
    hooks_.ScoreAnswered();
    return;
  }
  // A 5xx status shows a generic error. A 3xx or 4xx status falls through and shows the server's
  // own text.
  if (reply.Status >= 500) {
    dialogs_.MessageBox(std::string(kScoreServerErrorMessage), "Error", DialogKind::Error,
                        DialogButtons::Ok);
    return;
  }
  // An empty body shows, for example, "status 403" instead.
  const std::string shown =
      reply.Body.empty() ? "status " + std::to_string(reply.Status) : Printable(reply.Body);
  Inform(std::string(kRefusedMessage) + shown, DialogKind::Warning);
}

void ScoreSender::Speak(std::string_view body) {
  switch (VoiceFor(body)) {
    case ReplyVoice::None:
      break;
    case ReplyVoice::Rejected:
      hooks_.PlayWave("Rejected");
      break;
    case ReplyVoice::NumberOne:
      hooks_.PlayFile("voice/wow.ogg");
      break;
    case ReplyVoice::NewRanking:
      // When the name clip exists, two clips play with a 1275 ms pause between them; otherwise a
      // single accepted clip plays.
      if (hooks_.FileExists("voice/thyname.ogg")) {
        hooks_.PlayFile("voice/nice win.ogg");
        hooks_.Wait(1275);
        hooks_.PlayFile("voice/thyname.ogg");
      } else {
        hooks_.PlayFile("voice/hs-accepted.ogg");
      }
      break;
  }
}

void ScoreSender::Finish() {
  sending_ = false;
  hooks_.EnableSendControls(true);
}

}  // namespace zolbrant
