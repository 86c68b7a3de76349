// Operations of TPlayer that later player work fills in: the computer's kicks, shots, passes
// and tackles, the goalkeeper and set-piece aiming. Until then they do nothing and answer 0.
#include "match/engine_match.h"
#include "platform/system.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "shell/shell.h"
