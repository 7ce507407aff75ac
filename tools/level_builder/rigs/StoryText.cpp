// Texts the story levels show (intro captions, prompts, credits), each in English, Basque
// and Spanish, written in one place per text so a translation is edited beside the others.
#include "rigs/Rigs.h"

#include "LevelDraft.h"

#include "graphics/TextComponent.h"

TextComponent& AddWords(LevelDraft& level, GameObject* object, const Words& words, const std::string& layer, float z,
                        float size, const Color& color, const std::string& font)
{
    TextComponent& text = level.Text(object, words.english, layer, z, size, color, font);
    text.mTexts[TextComponent::Basque] = words.basque;
    text.mTexts[TextComponent::Spanish] = words.spanish;
    return text;
}
