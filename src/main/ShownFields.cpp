/*
 * Remembers the values shown for one character, so that edits can be told apart.
 */
#include "ShownFields.h"

void ShownFields::Begin(const Character &character)
{
    m_character = character;
    m_values.fill(std::nullopt);
}

void ShownFields::Record(const Character &character, CharacterField field, const QVariant &value)
{
    // lock() gives null once the character is gone; the first test stops a null character from
    // matching that.
    if (character && m_character.lock() == character)
        m_values[std::size_t(field)] = value;
}

bool ShownFields::Edited(const Character &character, CharacterField field, const QVariant &value) const
{
    const std::optional<QVariant> &shown = m_values[std::size_t(field)];
    return !character || m_character.lock() != character || !shown || *shown != value;
}
