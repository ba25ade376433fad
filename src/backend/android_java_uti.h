#pragma once

#include "core/config/android_java_uti.h"

namespace sonarra {

// The backend finds the network's country over the same bridge as the rest of the game.
using Nakama_AndroidJavaUti = AndroidJavaUti;

}  // namespace sonarra
