/*
 * Remembers, for one character at a time, the value that each field was last given by a show or a
 * store, so that a store can tell an untouched field from an edited one. Begin picks the character
 * and forgets the values. After it, Shown, Emptied and Stored write through record, and the
 * queries read through recorded; both ignore a character other than the current one. The list of
 * added characters is kept apart from this and survives a Begin for another character.
 */
#include "ShownFields.h"

#include <algorithm>

void ShownFields::Add(const Character &character)
{
    // The list holds weak pointers, so it keeps no character alive; entries whose character is
    // gone are dropped here.
    std::erase_if(m_added, [](const AddedCharacter &added) { return added.Character.expired(); });
    m_added.push_back({character, std::bitset<CharacterFieldCount>().set()});
    Begin(character);
}

void ShownFields::Begin(const Character &character)
{
    m_character = character;
    m_values.fill(std::nullopt);
}

void ShownFields::Shown(const Character &character, CharacterField field, const QVariant &value)
{
    record(character, field, value, true);
}

void ShownFields::Emptied(const Character &character, CharacterField field, const QVariant &value)
{
    record(character, field, value, false);
}

void ShownFields::Stored(const Character &character, CharacterField field, const QVariant &value)
{
    record(character, field, value, true);
    // This part runs even when character is not the one shown and record above did nothing: the
    // write still counts for an added character.
    const auto added = std::ranges::find_if(
        m_added, [&character](const AddedCharacter &entry) { return entry.Character.lock() == character; });
    if (added == m_added.end())
        return;
    added->Unwritten.reset(std::size_t(field));
    if (added->Unwritten.none())
        m_added.erase(added);
}

bool ShownFields::Known(const Character &character, CharacterField field) const
{
    return recorded(character, field) != nullptr;
}

bool ShownFields::Edited(const Character &character, CharacterField field, const QVariant &value) const
{
    const Recorded *shown = recorded(character, field);
    // A field with no record counts as edited, so when in doubt the value is written.
    return !shown || shown->Value != value || unwritten(character, field);
}

bool ShownFields::Unread(const Character &character, CharacterField field, const QVariant &value) const
{
    const Recorded *shown = recorded(character, field);
    return shown && !shown->Read && shown->Value == value;
}

const ShownFields::Recorded *ShownFields::recorded(const Character &character, CharacterField field) const
{
    // Null is refused first: an expired m_character also locks to null and would compare equal to
    // it.
    if (!character || m_character.lock() != character)
        return nullptr;
    const std::optional<Recorded> &value = m_values[std::size_t(field)];
    return value ? &*value : nullptr;
}

void ShownFields::record(const Character &character, CharacterField field, const QVariant &value, bool read)
{
    if (character && m_character.lock() == character)
        m_values[std::size_t(field)] = Recorded{value, read};
}

bool ShownFields::unwritten(const Character &character, CharacterField field) const
{
    return std::ranges::any_of(m_added, [&](const AddedCharacter &added) {
        return added.Unwritten.test(std::size_t(field)) && added.Character.lock() == character;
    });
}
