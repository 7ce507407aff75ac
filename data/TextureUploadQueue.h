#pragma once
// Textures whose pixels a loader thread decoded and that still need their GL texture. GL
// may only be called on the main thread, so the Textures loader thread queues them here
// and ResourceManager::LoadLvlAssets uploads them after the loader threads have joined.
// Only one thread at a time touches the queue (the Textures loader, then the main thread
// after the join), so it needs no lock.
#include <deque>

class Texture;

class TextureUploadQueue
{
public:
    // Appends a texture to the back of the queue (the queue does not own it).
    static void Push(Texture* texture);

    // Removes and returns the front texture; null when the queue is empty.
    static Texture* Pop();

    static bool Empty();

    // Forgets every queued texture without uploading it (used when a load is abandoned).
    static void Clear();

private:
    static std::deque<Texture*>& Queue();
};
