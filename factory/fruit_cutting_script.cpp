#include "factory/fruit_cutting_script.h"

namespace game {

// Every fruit comes apart in at least three pieces with two sparkles; the fruits cut in four
// reach further, and a shorter list there is told in the log when the cut comes.
ENGINE_DEFINE_CLASS(FruitCuttingScript, engine::Behaviour, c) {
  c.List("FruitPieces", &FruitCuttingScript::FruitPieces, 3);
  c.List("Particles", &FruitCuttingScript::Particles, 2);
}

}  // namespace game
