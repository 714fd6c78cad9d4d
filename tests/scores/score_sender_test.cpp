/*
 * Tests ScoreSender, which submits the player's best score through an HTTP client that holds each
 * request until the test answers it. The fixture wires fake storage, dialogs, digest and hooks.
 * The hooks append to `controls`, `events` and `sounds`, so each test can check the order of what
 * the sender did. A test calls `Send()`, inspects the held request, then calls `http.Answer` to
 * deliver the reply. The sender only finishes (controls back on, reply shown, voice played) inside
 * that answer.
 */
#include "scores/score_sender.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/memory_file_system.h"
#include "platform/headless/memory_store.h"
#include "platform/headless/recording_dialogs.h"

namespace zolbrant {
namespace {

// Wraps the text as "md5(...)" instead of hashing it, so the expected checks in URLs stay
// readable.
class TextDigest final : public Digest {
 public:
  std::string Md5Hex(std::string_view text) override { return "md5(" + std::string(text) + ")"; }
};

// Holds each request until the test answers it, as the real client's worker would.
class HeldHttp final : public HttpClient {
 public:
  // Keeps only the newest callback; a second Get before an answer would replace the first one.
  void Get(const HttpRequest& request, std::function<void(HttpReply)> done) override {
    requests.push_back(request);
    pending = std::move(done);
  }
  // The callback is moved out and `pending` cleared before it runs, so a callback that starts a
  // new Get keeps its new pending callback. ASSERT_TRUE fails the test if nothing is waiting.
  void Answer(HttpReply reply) {
    ASSERT_TRUE(pending);
    auto done = std::move(pending);
    pending = nullptr;
    done(std::move(reply));
  }
  std::vector<HttpRequest> requests;
  std::function<void(HttpReply)> pending;
};

// Builds a transport-successful 200 reply with the given body and an empty last field.
HttpReply Ok(std::string body) {
  return HttpReply{true, 200, std::move(body), {}};
}

class ScoreSenderTest : public testing::Test {
 protected:
  // The account code is preset, so Send asks for nothing. The best base win of 500 is the score
  // sent. Identity gives an empty first field, yet the URL carries GRC=player.one and SP=4321, so
  // those come from `account` and not from the identity. `account` is a member initializer, so it
  // exists before this body runs.
  ScoreSenderTest() {
    session.GameFolder = "/nonexistent-zolbrant-folder/game";
    scores = std::make_unique<THighScores>(
        session, HighScoresServices{store, files, dialogs, digest, [] { return 45000.0; }, [] {}},
        DefaultRankingConfig());
    account.SetAccountCode("player.one");
    session.Best.BestGameWin = 500;
    session.Best.BestGameWinToken = 1;
    session.Best.BestFeatureWinToken = 1;
    ScoreSenderHooks hooks;
    hooks.EnableSendControls = [this](bool on) { controls.push_back(on); };
    hooks.SendingStarted = [this] { events.push_back("started"); };
    hooks.ScoreAnswered = [this] { events.push_back("answered"); };
    hooks.PlayWave = [this](std::string_view name) {
      sounds.push_back("wave " + std::string(name));
    };
    hooks.PlayFile = [this](std::string_view name) {
      sounds.push_back("file " + std::string(name));
    };
    // Decides whether the "thyname" voice file counts as present, which changes the voice played
    // for a new ranking.
    hooks.FileExists = [this](std::string_view) { return thyname_exists; };
    hooks.Wait = [this](int ms) { sounds.push_back("wait " + std::to_string(ms)); };
    hooks.Identity = [] { return SubmissionIdentity{"", "123456", "box", 0}; };
    sender = std::make_unique<ScoreSender>(session, *scores, account, http, dialogs, digest,
                                           std::move(hooks));
  }

  // Texts of every dialog shown so far, in the order they were shown.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs.shown) texts.push_back(shown.text);
    return texts;
  }

  GameSession session;
  MemoryStore store;
  MemoryFileSystem files;  // without the game folder
  RecordingDialogs dialogs;
  TextDigest digest;
  HeldHttp http;
  std::unique_ptr<THighScores> scores;
  // The draw function gives 4321, which becomes the installation number sent as SP.
  RankingAccount account{store, [] { return 4321; }};
  std::unique_ptr<ScoreSender> sender;
  std::vector<bool> controls;
  std::vector<std::string> events;
  std::vector<std::string> sounds;
  bool thyname_exists = false;
};

// Both a spin in progress and a feature in progress stop Send before anything else. Only the wait
// message shows: the controls are not touched, no hook fires and no request goes out.
TEST_F(ScoreSenderTest, DuringAGameOnlyTheWaitMessageShows) {
  for (const bool spin : {true, false}) {
    session.Activity.SpinInProgress = spin;
    session.Activity.InFeature = !spin;
    sender->Send();
  }
  EXPECT_EQ(Texts(), std::vector<std::string>(2, std::string(kWaitForGameMessage)));
  EXPECT_TRUE(controls.empty());
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(http.requests.empty());
}

// 0.4 rounds to 0, so there is no positive score. The controls are still switched off and back on
// around the message, but nothing is requested.
TEST_F(ScoreSenderTest, NoScoreAboveZeroIsNotSent) {
  session.Best.BestGameWin = 0.4;
  sender->Send();
  EXPECT_EQ(Texts(), std::vector<std::string>{std::string(kNoScoreMessage)});
  EXPECT_EQ(controls, (std::vector<bool>{false, true}));
  EXPECT_TRUE(http.requests.empty());
}

// With greetings on, the "Transmitting" wave plays as the request leaves. Fields are joined with
// "&&". The controls stay off and Sending() stays true until the answer arrives.
TEST_F(ScoreSenderTest, ARequestDisablesTheControlsUntilItsReplyIsShown) {
  session.Options.GreetingsOn = true;
  sender->Send();
  ASSERT_EQ(http.requests.size(), 1u);
  EXPECT_NE(http.requests[0].Url.find("?GRC=player.one&&S=500&&GT=23"), std::string::npos);
  EXPECT_NE(http.requests[0].Url.find("&&SP=4321&&C5="), std::string::npos);
  EXPECT_TRUE(sender->Sending());
  EXPECT_EQ(controls, std::vector<bool>{false});
  EXPECT_EQ(sounds, std::vector<std::string>{"wave Transmitting"});

  sender->Send();  // a second press while the first is out
  EXPECT_EQ(http.requests.size(), 1u);

  // A "new ranking" reply with no thyname file plays hs-accepted.ogg and shows the body verbatim
  // as the last dialog.
  http.Answer(Ok("Your score of 500 is a new ranking: number 2 of 3 players this season."));
  EXPECT_FALSE(sender->Sending());
  EXPECT_EQ(controls, (std::vector<bool>{false, true}));
  EXPECT_EQ(events, (std::vector<std::string>{"started", "answered"}));
  EXPECT_EQ(sounds, (std::vector<std::string>{"wave Transmitting", "file voice/hs-accepted.ogg"}));
  EXPECT_EQ(Texts().back(),
            "Your score of 500 is a new ranking: number 2 of 3 players this season.");
}

// Greetings off silences everything, even the transmit wave. With greetings on, the reply text
// picks the voice. For a new ranking with the thyname file present, the sequence is the "nice win"
// file, a 1275 ms wait, then thyname.
TEST_F(ScoreSenderTest, TheVoiceAnswersOnlyWithGreetingsOn) {
  struct Case {
    bool greetings;
    bool thyname;
    std::string body;
    std::vector<std::string> sounds;
  };
  const std::vector<Case> cases = {
      {false, true, "a new ranking", {}},
      {true, false, "has already been recorded", {"wave Transmitting", "wave Rejected"}},
      {true, false, "is ranked number 1 in", {"wave Transmitting", "file voice/wow.ogg"}},
      {true,
       true,
       "a new ranking",
       {"wave Transmitting", "file voice/nice win.ogg", "wait 1275", "file voice/thyname.ogg"}},
  };
  // The same sender is reused, so each Send must be answered before the next case, or the second
  // press would be ignored as still sending.
  for (const Case& c : cases) {
    sounds.clear();
    dialogs.shown.clear();
    session.Options.GreetingsOn = c.greetings;
    thyname_exists = c.thyname;
    sender->Send();
    http.Answer(Ok(c.body));
    EXPECT_EQ(sounds, c.sounds) << c.body;
    EXPECT_EQ(Texts(), std::vector<std::string>{c.body});
  }
}

// A 200 reply always fires ScoreAnswered, whatever its body. A "TOKENUPDATE n*text" body sets the
// token to n and announces a season reset; without the star it is ignored silently. An HTML body
// counts as a server error, but "Parse error" is shown verbatim. A 500 status, a 400 (refused
// message prefixed to the body) and a transport failure do not fire ScoreAnswered.
TEST_F(ScoreSenderTest, RepliesAreHandledByKind) {
  struct Case {
    HttpReply reply;
    std::string shown;  // start of the message
    bool answered;      // the "H" goes
    std::int32_t token;
  };
  const std::vector<Case> cases = {
      {Ok("TOKENUPDATE 7*Season 7"), std::string(kSeasonResetMessage), true, 7},
      {Ok("TOKENUPDATE 8 without a star"), "", true, 7},  // ignored, not announced
      {Ok("<html>Fatal error</html>"), std::string(kScoreServerErrorMessage), true, 7},
      {Ok("Parse error in line 3"), "Parse error in line 3", true, 7},  // case matters
      {HttpReply{true, 500, "Internal", {}}, std::string(kScoreServerErrorMessage), false, 7},
      {HttpReply{true, 400, "Refused: the score check does not match.\n", {}},
       std::string(kRefusedMessage) + "Refused: the score check", false, 7},
      {HttpReply{false, 0, {}, "Timeout was reached"}, std::string(kNotSentMessage), false, 7},
  };
  for (const Case& c : cases) {
    session.Best.BestGameWin = 500;
    // Restores the score and gives the record the current token each round, since the first case
    // changes the token to 7.
    session.Best.BestGameWinToken = scores->Token;
    events.clear();
    dialogs.shown.clear();
    sender->Send();
    http.Answer(c.reply);
    const std::vector<std::string> texts = Texts();
    if (c.shown.empty()) {
      EXPECT_TRUE(texts.empty()) << c.reply.Body;
    } else {
      ASSERT_EQ(texts.size(), 1u) << c.reply.Body;
      // rfind from position 0 is a prefix test; the refused case also appends the body.
      EXPECT_EQ(texts[0].rfind(c.shown, 0), 0u) << texts[0];
    }
    EXPECT_EQ(events.size() == 2, c.answered) << c.reply.Body;
    EXPECT_EQ(scores->Token, c.token) << c.reply.Body;
    EXPECT_FALSE(sender->Sending());
  }
}

// Deleting the stored code forces a query. "has space" breaks the rule, so the rule message shows
// and the player is asked again. "good_code" is stored, sent as GRC and kept, so the second Send
// asks nothing more.
TEST_F(ScoreSenderTest, TheAccountCodeIsAskedOnceAndKept) {
  store.Delete(std::string(kRankingAccountKey), std::string(kAccountCodeValue));
  dialogs.typed = {std::string("has space"), std::string("good_code")};
  sender->Send();
  EXPECT_EQ(dialogs.queried.size(), 2u);
  EXPECT_EQ(Texts(), std::vector<std::string>{std::string(kAccountCodeRuleMessage)});
  ASSERT_EQ(http.requests.size(), 1u);
  EXPECT_NE(http.requests[0].Url.find("GRC=good_code&&"), std::string::npos);
  http.Answer(Ok("fine"));
  sender->Send();
  EXPECT_EQ(dialogs.queried.size(), 2u);
  EXPECT_EQ(account.AccountCode(), "good_code");
}

// A cancelled query sends nothing, but the controls are still disabled and then re-enabled.
TEST_F(ScoreSenderTest, CancellingTheAccountCodeSendsNothing) {
  store.Delete(std::string(kRankingAccountKey), std::string(kAccountCodeValue));
  dialogs.typed = {std::nullopt};
  sender->Send();
  EXPECT_TRUE(http.requests.empty());
  EXPECT_EQ(controls, (std::vector<bool>{false, true}));
}

// The first account draws 2468 once and stores it. A second account on the same store reads 2468
// instead of drawing 1111. Codes must be non-empty, at most 40 bytes, and free of spaces, tabs,
// '&' and non-ASCII bytes; '@', '.', '_' and '-' pass. An invalid code is refused and leaves no
// code set.
TEST(RankingAccount, TheInstallationNumberIsDrawnOnceAndCodesFollowTheRule) {
  MemoryStore store;
  int draws = 0;
  RankingAccount account(store, [&draws] { return ++draws == 1 ? 2468 : 1111; });
  EXPECT_EQ(account.InstallationNumber(), 2468);
  EXPECT_EQ(RankingAccount(store, [] { return 1111; }).InstallationNumber(), 2468);
  EXPECT_EQ(draws, 1);
  for (const char* bad : {"", "a b", "tab\t", "x&y", "\xc3\xa9"})
    EXPECT_FALSE(IsValidAccountCode(bad)) << bad;
  EXPECT_FALSE(IsValidAccountCode(std::string(41, 'a')));
  EXPECT_TRUE(IsValidAccountCode(std::string(40, 'a')));
  EXPECT_TRUE(IsValidAccountCode("me@home.net_1-2"));
  EXPECT_FALSE(account.SetAccountCode("no way"));
  EXPECT_EQ(account.AccountCode(), std::nullopt);
}

}  // namespace
}  // namespace zolbrant
