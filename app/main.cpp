// Dorvelhaven's entry point. Everything lives in the engine library, so the tests and the
// tools link the same code as the game.
#define SDL_MAIN_HANDLED
#include "core/Main.h"

int main(int, char**)
{
    return RunDorvelhaven();
}
