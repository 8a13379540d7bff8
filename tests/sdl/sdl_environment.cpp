// Every test here runs without a display or a sound card: SDL's dummy drivers stand in, unless
// the person running the tests chose drivers themselves.
#include <cstdlib>

namespace {

const bool kDriversChosen = [] {
  setenv("SDL_VIDEODRIVER", "dummy", /*overwrite=*/0);
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
  return true;
}();

}  // namespace
