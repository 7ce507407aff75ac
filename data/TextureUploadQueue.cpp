/*
 * Passes textures from Push to Pop first in, first out, through one shared deque that each method
 * reaches via Queue().
 */
#include "data/TextureUploadQueue.h"

std::deque<Texture*>& TextureUploadQueue::Queue()
{
    // Built on the first call, so it exists whichever method runs first.
    static std::deque<Texture*> queue;
    return queue;
}

void TextureUploadQueue::Push(Texture* texture)
{
    Queue().push_back(texture);
}

Texture* TextureUploadQueue::Pop()
{
    auto& queue = Queue();
    if (queue.empty())
        return nullptr;
    Texture* front = queue.front();
    queue.pop_front();
    return front;
}

bool TextureUploadQueue::Empty()
{
    return Queue().empty();
}

void TextureUploadQueue::Clear()
{
    Queue().clear();
}
