// Operations of TPlayer that later player work fills in: the computer's kicks, shots, passes
// and tackles, the goalkeeper and set-piece aiming. Until then they do nothing and answer 0.
#include "match/engine_match.h"
#include "platform/system.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "shell/shell.h"

// Outfield computer decisions.
int TPlayer::DoKickingAI() { return 0; }
int TPlayer::ShootAI() { return 0; }
int TPlayer::PassAI() { return 0; }
int TPlayer::DoTacklingAI() { return 0; }

// Set-piece aiming.
int TPlayer::CheckJoyAngle() { return 0; }

