/*
 * Switches the visibility of the drawable that a derived class finds by name, looking it up on
 * awake and again after an edit.
 */
#include "game/presentation/HoverLabelButton.h"

#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/presentation/Button.h"
#include "graphics/IDrawable.h"

void HoverLabelButton::OnAwake()
{
    ButtonScript::OnAwake();
    mTarget = FindTarget();
}

void HoverLabelButton::Show(bool visible)
{
    if (mTarget)
        mTarget->mVisible = visible;
}

void HoverLabelButton::Update()
{
    // Repeated each frame, so a label the level left visible disappears without waiting for an
    // exit event.
    if (mOwnerButton && !mOwnerButton->mHovered)
        Show(false);
}

void HoverLabelButton::OnEditor()
{
    if (GamePanel::Text(*this, "Text Name", mTextName))
        mTarget = FindTarget();
}

void HoverLabelButton::ReadName(const Json::Value& value)
{
    JsonRead(mTextName, JsonMember(value, "mTextName"));
}

void HoverLabelButton::WriteName(Json::Value& member) const
{
    JsonWrite(mTextName, member["mTextName"]);
}
