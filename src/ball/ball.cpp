// The ball's life cycle: the one-time set-up (images, engine constants, channel and sounds),
// creation at every set piece, the one active ball, the per-update sequence and the ordering
// of the list for the replay writer.
#include "ball/ball.h"

#include <algorithm>
#include <string>

#include "core/loaders.h"
#include "core/settings.h"
#include "match/engine_match.h"
#include "match/match_state.h"
#include "match/replay_frame.h"
#include "platform/log.h"
#include "platform/text.h"

// These statics are references into gMatch.ball, so reading or writing TBall::gravity reads or
// writes the match value. A reference cannot be bound again: new match state has to be assigned
// into gMatch in place to be seen here.
ImagePtr& TBall::imgBall = gMatch.ball.imgBall;
ImagePtr& TBall::imgShadow = gMatch.ball.imgShadow;
ImagePtr& TBall::imgBallMarker = gMatch.ball.imgBallMarker;
std::optional<TBallList>& TBall::list = gMatch.ball.list;
int& TBall::sortby = gMatch.ball.sortby;
int& TBall::ballradius = gMatch.ball.ballradius;
float& TBall::fricGrass = gMatch.ball.fricGrass;
float& TBall::fricAir = gMatch.ball.fricAir;
float& TBall::gravity = gMatch.ball.gravity;
float& TBall::bounce = gMatch.ball.bounce;
float& TBall::kickpow_pass = gMatch.ball.kickpow_pass;
float& TBall::kickpow_shoot = gMatch.ball.kickpow_shoot;
float& TBall::kickpow_lob = gMatch.ball.kickpow_lob;
float& TBall::kickpow_head = gMatch.ball.kickpow_head;
float& TBall::kickheight_pass = gMatch.ball.kickheight_pass;
float& TBall::kickheight_shoot = gMatch.ball.kickheight_shoot;
float& TBall::kickheight_lob = gMatch.ball.kickheight_lob;
float& TBall::kickheight_head = gMatch.ball.kickheight_head;
float& TBall::aftertouchtime = gMatch.ball.aftertouchtime;
float& TBall::curlinc = gMatch.ball.curlinc;
float& TBall::curlmax = gMatch.ball.curlmax;
int& TBall::idcount = gMatch.ball.idcount;
ChannelPtr& TBall::chnBall = gMatch.ball.chnBall;
SoundPtr& TBall::sndBounce = gMatch.ball.sndBounce;
SoundPtr& TBall::sndKick = gMatch.ball.sndKick;
SoundPtr& TBall::sndPost = gMatch.ball.sndPost;
// Unlike the references above, these two are stored here and not in the match value, so a
// replacement stays until it is assigned back.
std::function<int(TBall*)> TBall::goalScored = TEngine_Match::GoalScored;
std::function<int(int, int, int, int)> TBall::setUpSetPiece = TEngine_Match::SetUpSetPiece;

namespace {

const char* const ENGINE_FILE = "Settings/Engine.ini";

// A factor above 1 would make every update faster or every bounce higher than the last, so
// the ball would never settle and its prediction never end; such a value is held at 1.
void HoldAtOne(const char* key, float& value) {
  // Exactly 1 is allowed: 0.98 passes untouched, while 1.02 is logged with its old value and then
  // becomes 1.
  if (value <= 1.0f) return;
  AppLog(std::string("Engine value ") + key + " = " + FloatToText(value) +
         " would speed the ball up without end; using 1");
  value = 1.0f;
}

}  // namespace

// The list owns the ball through a unique_ptr, so the returned raw pointer stays good when the
// vector grows, but not once the ball is removed from the list.
TBall* TBall::New() {
  if (!list) list.emplace();
  list->push_back(std::make_unique<TBall>());
  return list->back().get();
}

// With any sortby other than 6 all balls compare equal. With 6, id 3 against id 5 gives -1, so
// older balls come first.
int TBall::Compare(const TBall& other) const {
  if (sortby != 6) return 0;
  if (id < other.id) return -1;
  return id > other.id ? 1 : 0;
}

void TBall::SortList() {
  if (!list) return;
  // Stability keeps the existing order when Compare calls everything equal. Only the owning
  // pointers move, so TBall pointers held elsewhere still point to the same balls.
  std::stable_sort(list->begin(), list->end(),
                   [](const std::unique_ptr<TBall>& a, const std::unique_ptr<TBall>& b) {
                     return a->Compare(*b) < 0;
                   });
}

int TBall::SetUp() {
  imgBall = LoadMyAnimImage("Media/Match/Ball/Ball.png", 20, 20, 0, 12, -1);
  SetImageHandle(imgBall, 10, 17);
  imgShadow = LoadMyImage("Media/Match/Ball/Shadow.png", -1);
  SetImageHandle(imgShadow, 10, 5);
  imgBallMarker = LoadMyImage("Media/Match/Ball/Marker.png", -1);
  MidHandleImage(imgBallMarker);

  // The cast drops any fraction, so 6.9 in the file becomes 6.
  ballradius = static_cast<int>(LoadVariable(ENGINE_FILE, "ballradius", 0, 100));
  fricGrass = LoadVariable(ENGINE_FILE, "fricGrass", 0, 100);
  fricAir = LoadVariable(ENGINE_FILE, "fricAir", 0, 100);
  gravity = LoadVariable(ENGINE_FILE, "gravity", 0, 100);
  bounce = LoadVariable(ENGINE_FILE, "bounce", 0, 100);
  kickpow_pass = LoadVariable(ENGINE_FILE, "kickpow_pass", 0, 1000);
  kickheight_pass = LoadVariable(ENGINE_FILE, "kickheight_pass", 0, 1000);
  kickpow_shoot = LoadVariable(ENGINE_FILE, "kickpow_shoot", 0, 1000);
  kickheight_shoot = LoadVariable(ENGINE_FILE, "kickheight_shoot", 0, 1000);
  kickpow_lob = LoadVariable(ENGINE_FILE, "kickpow_lob", 0, 1000);
  kickheight_lob = LoadVariable(ENGINE_FILE, "kickheight_lob", 0, 1000);
  kickpow_head = LoadVariable(ENGINE_FILE, "kickpow_head", 0, 1000);
  kickheight_head = LoadVariable(ENGINE_FILE, "kickheight_head", 0, 1000);
  aftertouchtime = LoadVariable(ENGINE_FILE, "aftertouchtime", 0, 5000);
  curlinc = LoadVariable(ENGINE_FILE, "curlinc", 0, 1000);
  curlmax = LoadVariable(ENGINE_FILE, "curlmax", 0, 1000);
  // Has to follow the loads, which would otherwise put the file's values back. The key text only
  // labels the log line.
  HoldAtOne("fricGrass", fricGrass);
  HoldAtOne("fricAir", fricAir);
  HoldAtOne("bounce", bounce);

  // A repeated set-up keeps the channel and the sounds it already has and tries again only those
  // still null; the images and constants above are read afresh each time.
  if (!chnBall) chnBall = AllocChannel();
  if (!sndBounce) sndBounce = LoadMySound("Media/Match/Sounds/Bounce.ogg", 0);
  if (!sndKick) sndKick = LoadMySound("Media/Match/Sounds/Kick.ogg", 0);
  if (!sndPost) sndPost = LoadMySound("Media/Match/Sounds/Post.ogg", 0);
  return 0;
}

TBall* TBall::CreateBall(int posx, int posy, int posz) {
  idcount += 1;
  AppLog("CreateBall:" + std::to_string(idcount));
  TBall* ball = New();
  ball->id = idcount;
  ball->x = static_cast<float>(posx);
  ball->y = static_cast<float>(posy);
  ball->z = static_cast<float>(posz);
  ball->replayframes.clear();
  SetActive(ball);
  return ball;
}

// Leaves at most one ball of the list active. The others also lose their controller, kicker,
// receiver and curl, while the chosen ball keeps its own. Passing null deactivates every ball.
int TBall::SetActive(TBall* ball) {
  if (!list) return 0;
  for (auto& other : *list) {
    if (other.get() == ball) continue;
    other->ResetControllers();
    other->active = 0;
  }
  if (ball) ball->active = 1;
  return 0;
}

// Null when no ball has been made yet or none is active, so callers have to allow for it.
TBall* TBall::GetActiveBall() {
  if (!list) return nullptr;
  for (auto& ball : *list) {
    if (ball->active != 0) return ball.get();
  }
  return nullptr;
}

int TBall::UpdateAll() {
  // A line test can set up a restart, which appends a new ball: that one waits for the next
  // update, so the pass covers only the balls there were when it began.
  if (!list) return 0;
  // Indexing survives the vector reallocating when a ball is appended, where an iterator would
  // not. With two balls, a third added during the first one's update leaves count at 2; the second
  // test stops the loop if the list has shrunk.
  const size_t count = list->size();
  for (size_t i = 0; i < count && i < list->size(); ++i) (*list)[i]->Update();
  return 0;
}

// Runs for inactive balls too. Movement has to come before the goal test, which crosses the path
// from the old position to the new one with posts, scoring line and nets.
int TBall::Update() {
  SetChannelVolume(chnBall, TEngine_Match::volume);
  UpdateAlpha();
  CheckAfterTouch();
  UpdateMovement();
  UpdateMetaBall();
  UpdateAnimation();
  // Goes before the line and hoarding checks, so they see the position after a post or net has put
  // the ball back, and ingoal already set if it has just scored.
  CheckGoals();
  CheckSideLines();
  CheckAdHoardings();
  return 0;
}
