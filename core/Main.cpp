#include "core/Main.h"

int RunDorvelhaven()
{
    return 0;
}
