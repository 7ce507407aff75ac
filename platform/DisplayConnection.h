#pragma once
// What the game does when the connection to the X display breaks while it runs (the X server
// stops, the desktop session ends). Xlib's own answer is to end the process with exit() from
// inside whatever call noticed, often in the middle of a frame: the destructors that exit()
// runs then release GL objects of a context whose display is gone, and tear down singletons
// that later destructors still use. The game says in one log line why it stops and leaves at
// once instead. Nothing is lost that a normal exit would have kept: every file the game
// writes is replaced whole, so the last saved one stays as it was.

namespace DisplayConnection
{
    // Installs the handler when SDL's video runs on X11; elsewhere it does nothing.
    void Watch();
}
