// The main window's character: showing it in the fields, storing the fields
// back into it, and the commands on the list of characters.

#include "MainForm.h"

#include "ComboBoxes.h"
#include "SharedState.h"
#include "gamefiles/MiscFunctions.h"
#include "ui_MainForm.h"

#include "document/SchemaAll.h"
#include "platform/ui/Dialogs.h"

#include <QSignalBlocker>

namespace {

// The number fields' values that stand for "not set".
constexpr int NoPanicTreshold = -10001;
constexpr int NoRank = -1;
constexpr int NoReputation = -1;

// The element values of the crouch types, by item position.
const QStringList CrouchTypeValues = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("-1")};

// Makes an unset number look empty: with NoRank, a rank of 300 gives "300" and -1 gives the empty
// text. The value equal to "unset" therefore cannot be told from a missing one in the field.
QString numberOrEmpty(int value, int unset)
{
    return value == unset ? QString() : QString::number(value);
}

// A memo's text exactly as it holds it; line breaks as "\n".
QString memoText(const QPlainTextEdit *memo)
{
    // The raw text keeps characters such as no-break spaces, which toPlainText would turn into
    // ordinary spaces. It separates paragraphs with U+2029, hence the replacement below.
    QString text = memo->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void attention(const QString &text)
{
    Dialogs().ShowMessageBox({QStringLiteral("Внимание!"), text});
}

// The text of a community or terrain box as the store writes it, typed or
// picked. A box without items stands for no value.
QString boxText(const QComboBox *box)
{
    return box->count() > 0 ? box->currentText() : QString();
}

QStringList listLines(const QListWidget *list)
{
    // The rows in list order, so that the whole list can be compared and stored as one value.
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

} // namespace

int TForm1::selectedCharacterPosition() const
{
    // The position comes from the selection and not from the current row, which can exist while
    // nothing is selected; -1 means no selection.
    const QList<QListWidgetItem *> selected = ui->LBCharList->selectedItems();
    return selected.isEmpty() ? -1 : ui->LBCharList->row(selected.first());
}

// Makes the picked character current and fills the fields from it. With nothing selected, the
// character shown before and its fields stay as they are.
void TForm1::LBCharListClick()
{
    const int position = selectedCharacterPosition();
    if (position < 0)
        return;
    ui->GBQuimo->setVisible(true);
    // The row serves as the element's position. That holds because Refresh_charlist adds one row
    // per element in document order, so the list has to be refilled after an add or a delete.
    CurrentCharacter = CurrentRoot->Get_Specific_character()->Get_Item(position);
    ui->LabelTotalChars->setText(QString::number(position));
    // Hold the element for the whole show, whatever the handlers do meanwhile.
    const auto character = CurrentCharacter;
    // Has to come before the first field is filled, since showCharacter records each shown value
    // against this character.
    m_shown.Begin(character);
    // The actor dialogs have no CharacterField, so m_shown cannot tell whether they were reached;
    // this flag, passed by reference, still tells it after an exception.
    bool actorDialogsRead = false;
    try {
        showCharacter(character, actorDialogsRead);
    } catch (...) {
        // No field goes on showing the character shown before.
        if (!actorDialogsRead)
            ui->LBActorDialog->clear();
        // Fields filled before the failure keep this character's values and the rest are emptied;
        // the exception then goes on to the caller.
        emptyUnshownFields(character);
        throw;
    }
}

// Fills the controls one by one and records each field right after its control is set. If a getter
// throws, the fields before it are known to m_shown and those after it are not, which is what
// emptyUnshownFields goes by.
void TForm1::showCharacter(const IXMLSpecific_characterTypePtr &character, bool &actorDialogsRead)
{
    // The recorded value is read back from the control, not taken from the element, because a
    // control can hold less than the element does. A No_random of 2 shows as unchecked and is
    // recorded as false, so a save without a click leaves the 2 in place.
    const auto shown = [this, &character](CharacterField field) { m_shown.Shown(character, field, fieldValue(field)); };

    ui->EditCID->setText(character->Get_Id());
    shown(CharacterField::Id);
    ui->CBNoRandom->setChecked(character->Get_No_random() == 1);
    shown(CharacterField::NoRandom);
    ui->CBTeamDefault->setChecked(character->Get_Team_default() == 1);
    shown(CharacterField::TeamDefault);
    showName(character->Get_Name());
    shown(CharacterField::Name);
    showBio(character->Get_Bio());
    shown(CharacterField::Bio);
    ui->EditIcon->setText(character->Get_Icon());
    shown(CharacterField::Icon);
    showClass(character->Get_Class_());
    shown(CharacterField::Class);
    // A box without items leaves its field unread.
    if (ui->CBCommunity->count() > 0)
        SelectValue(ui->CBCommunity, character->Get_Community());
    // Recorded even when the box has no items: the value is then the empty text of boxText, and a
    // save finds no difference and leaves the element's community alone.
    shown(CharacterField::Community);
    ui->EditModel->setText(character->Get_Visual());
    shown(CharacterField::Visual);
    ui->EditVoice->setText(character->Get_Snd_config());
    shown(CharacterField::Voice);
    showCrouchType(character->Get_Crouch_type());
    shown(CharacterField::CrouchType);
    ui->EditPanic->setText(numberOrEmpty(character->Get_Panic_treshold(), NoPanicTreshold));
    shown(CharacterField::Panic);
    ui->EditRank->setText(numberOrEmpty(character->Get_Rank(), NoRank));
    shown(CharacterField::Rank);
    ui->EditReputation->setText(numberOrEmpty(character->Get_Reputation(), NoReputation));
    shown(CharacterField::Reputation);
    const auto money = character->Get_Money();
    ui->EditMoneyMin->setText(QString::number(money->Get_Min()));
    shown(CharacterField::MoneyMin);
    ui->EditMoneyMax->setText(QString::number(money->Get_Max()));
    shown(CharacterField::MoneyMax);
    ui->CBMoneyInfinite->setChecked(money->Get_Infinitive() == 1);
    shown(CharacterField::MoneyInfinite);
    if (ui->CBTerrain->count() > 0)
        SelectValue(ui->CBTerrain, character->Get_Terrain_sect());
    shown(CharacterField::Terrain);

    // Raised before the list is cleared: from here on its rows can belong to this character alone,
    // so a later failure need not clear them.
    actorDialogsRead = true;
    ui->LBActorDialog->clear();
    // The actor dialogs are for display: no field records them and BtnSavePersClick does not write
    // them back.
    const auto actorDialogs = character->Get_Actor_dialog();
    for (int i = 0; i < actorDialogs->Count(); ++i)
        ui->LBActorDialog->addItem(actorDialogs->Get_Item(i));
    ui->LBStartDialog->clear();
    const auto startDialogs = character->Get_Start_dialog();
    for (int i = 0; i < startDialogs->Count(); ++i)
        ui->LBStartDialog->addItem(startDialogs->Get_Item(i));
    // Recorded after the whole loop, so a list that was read halfway still counts as not shown and
    // is emptied.
    shown(CharacterField::StartDialogs);
    ui->MemoInv->clear();
    ui->MemoInv->setPlainText(character->Get_Supplies());
    shown(CharacterField::Supplies);
}

// After a show that stopped: every field it did not fill is emptied, and a
// store leaves such a field's node alone until the user types into it.
void TForm1::emptyUnshownFields(const IXMLSpecific_characterTypePtr &character)
{
    // Walks the fields by number, which needs the values of CharacterField to run from 0 to
    // CharacterFieldCount - 1 without gaps.
    for (std::size_t i = 0; i < CharacterFieldCount; ++i) {
        const auto field = CharacterField(i);
        if (m_shown.Known(character, field))
            continue;
        emptyField(field);
        // The value is taken after the control is emptied, so that the empty state is what later
        // typing is compared with.
        m_shown.Emptied(character, field, fieldValue(field));
    }
}

// The counterpart of fieldValue: a new CharacterField needs a case in both. Name and Bio clear two
// controls each, because the caption and the description text belong to the same field as the
// identifier.
void TForm1::emptyField(CharacterField field)
{
    switch (field) {
    case CharacterField::Id:
        ui->EditCID->clear();
        return;
    case CharacterField::NoRandom:
        ui->CBNoRandom->setChecked(false);
        return;
    case CharacterField::TeamDefault:
        ui->CBTeamDefault->setChecked(false);
        return;
    case CharacterField::Name:
        EmptyBox(ui->CBName);
        EmptyBox(ui->CBnamerus);
        return;
    case CharacterField::Bio:
        ui->EditBio->clear();
        ui->MemoBio->clear();
        return;
    case CharacterField::Icon:
        ui->EditIcon->clear();
        return;
    case CharacterField::Class:
        EmptyBox(ui->CBClass);
        return;
    case CharacterField::Community:
        EmptyBox(ui->CBCommunity);
        return;
    case CharacterField::Visual:
        ui->EditModel->clear();
        return;
    case CharacterField::Voice:
        ui->EditVoice->clear();
        return;
    case CharacterField::CrouchType:
        EmptyBox(ui->CBCrouchType);
        return;
    case CharacterField::Panic:
        ui->EditPanic->clear();
        return;
    case CharacterField::Rank:
        ui->EditRank->clear();
        return;
    case CharacterField::Reputation:
        ui->EditReputation->clear();
        return;
    case CharacterField::MoneyMin:
        ui->EditMoneyMin->clear();
        return;
    case CharacterField::MoneyMax:
        ui->EditMoneyMax->clear();
        return;
    case CharacterField::MoneyInfinite:
        ui->CBMoneyInfinite->setChecked(false);
        return;
    case CharacterField::Terrain:
        EmptyBox(ui->CBTerrain);
        return;
    case CharacterField::StartDialogs:
        ui->LBStartDialog->clear();
        return;
    case CharacterField::Supplies:
        ui->MemoInv->clear();
        return;
    }
}

// The value of the field's control as the store takes it.
QVariant TForm1::fieldValue(CharacterField field) const
{
    // The show and the store both compare through this one function, so each field has to keep one
    // type and one form here; changing a case changes what counts as an edit.
    switch (field) {
    case CharacterField::Id:
        return ui->EditCID->text();
    case CharacterField::NoRandom:
        return ui->CBNoRandom->isChecked();
    case CharacterField::TeamDefault:
        return ui->CBTeamDefault->isChecked();
    case CharacterField::Name:
        // The identifier alone stands for the field. A changed Russian name does not make it
        // edited, so storeName compares that text itself; EditBio and MemoBio work the same way in
        // storeBio.
        return ui->CBName->currentText();
    case CharacterField::Bio:
        return ui->EditBio->text();
    case CharacterField::Icon:
        return ui->EditIcon->text();
    case CharacterField::Class:
        return ui->CBClass->currentText();
    case CharacterField::Community:
        return boxText(ui->CBCommunity);
    case CharacterField::Visual:
        return ui->EditModel->text();
    case CharacterField::Voice:
        return ui->EditVoice->text();
    case CharacterField::CrouchType:
        // The position and not the text: -1 stands for a crouch type that CrouchTypeValues lacks.
        return ui->CBCrouchType->currentIndex();
    case CharacterField::Panic:
        return ui->EditPanic->text();
    case CharacterField::Rank:
        return ui->EditRank->text();
    case CharacterField::Reputation:
        return ui->EditReputation->text();
    case CharacterField::MoneyMin:
        return ui->EditMoneyMin->text();
    case CharacterField::MoneyMax:
        return ui->EditMoneyMax->text();
    case CharacterField::MoneyInfinite:
        return ui->CBMoneyInfinite->isChecked();
    case CharacterField::Terrain:
        return boxText(ui->CBTerrain);
    case CharacterField::StartDialogs:
        return listLines(ui->LBStartDialog);
    case CharacterField::Supplies:
        return memoText(ui->MemoInv);
    }
    // Reached just for a number outside the enumerators; gives an invalid QVariant.
    return {};
}

// Compares the control as it is now with what m_shown recorded for this character.
bool TForm1::fieldEdited(const IXMLSpecific_characterTypePtr &character, CharacterField field) const
{
    return m_shown.Edited(character, field, fieldValue(field));
}

// True for a field that a failed show emptied without reading it and that is still empty; the
// stores skip such a field.
bool TForm1::fieldUnread(const IXMLSpecific_characterTypePtr &character, CharacterField field) const
{
    return m_shown.Unread(character, field, fieldValue(field));
}

// Makes the control's present value the new reference, so that a second save without further
// typing does not write the field again.
void TForm1::fieldStored(const IXMLSpecific_characterTypePtr &character, CharacterField field)
{
    m_shown.Stored(character, field, fieldValue(field));
}

// A name generator's identifier selects it and its Russian caption; any other
// name is shown as typed text beside its caption from the string table.
void TForm1::showName(const QString &name)
{
    // One position serves both boxes, because their items are parallel: the generator at position
    // 2 of CBName has its caption at position 2 of CBnamerus.
    const int generator = IndexOfItem(ui->CBName, name);
    if (generator >= 0) {
        SelectItem(ui->CBName, generator);
        SelectItem(ui->CBnamerus, generator);
        return;
    }
    SelectItem(ui->CBName, -1);
    {
        // Setting the text by code would emit the same change signals as typing does; the blocker
        // holds them back until the end of this block.
        const QSignalBlocker blocker(ui->CBName);
        ui->CBName->setEditText(name);
    }
    // The selection is dropped first, so a name without a record in the string table does not keep
    // the caption of a generator picked before.
    SelectItem(ui->CBnamerus, -1);
    if (const std::optional<QString> caption = BioNames.LookupBioText(name)) {
        const QSignalBlocker blocker(ui->CBnamerus);
        ui->CBnamerus->setEditText(*caption);
    }
}

void TForm1::showBio(const QString &bio)
{
    ui->EditBio->setText(bio);
    if (const std::optional<QString> text = BioNames.LookupBioText(bio))
        ui->MemoBio->setPlainText(*text);
}

void TForm1::showClass(const QString &characterClass)
{
    // A class outside the list gives -1, which deselects the box before the class is put in as
    // typed text.
    const int index = IndexOfItem(ui->CBClass, characterClass);
    SelectItem(ui->CBClass, index);
    if (index < 0) {
        const QSignalBlocker blocker(ui->CBClass);
        ui->CBClass->setEditText(characterClass);
    }
}

void TForm1::showCrouchType(const QString &crouchType)
{
    const QSignalBlocker blocker(ui->CBCrouchType);
    // Maps the element's text to the item position: "-1" is shown as item 2, and a text that is
    // not in the list gives -1, which leaves the box without a selection.
    ui->CBCrouchType->setCurrentIndex(int(CrouchTypeValues.indexOf(crouchType)));
}

// Stores the fields one after another, then lists the characters again. There is no rollback: when
// a step throws, the fields stored before it stay written and the later ones are not reached.
void TForm1::BtnSavePersClick()
{
    if (!CurrentCharacter)
        return;
    // Every step writes into the element that was current when the store began.
    const auto character = CurrentCharacter;
    // A field is written only when its control no longer holds what the show
    // put there; every number is checked all the same, but for one that the
    // show emptied without reading it and that is still empty.
    const auto store = [this, &character](CharacterField field, const auto &write) {
        // Read once, so that the value compared is also the value recorded. Recording follows the
        // write: if the write throws, the field still counts as edited and the next save tries it
        // again.
        const QVariant value = fieldValue(field);
        if (!m_shown.Edited(character, field, value))
            return;
        write();
        m_shown.Stored(character, field, value);
    };
    const auto storeNumber = [this, &character, &store](CharacterField field, const QString &text, const auto &write) {
        // Tested before the conversion, because a field that was emptied unread holds no number to
        // convert.
        if (fieldUnread(character, field))
            return;
        // Converted before store looks for an edit, which is how an untouched field gets checked
        // too.
        const int number = StrToInt(text);
        store(field, [&] { write(number); });
    };
    store(CharacterField::Id, [&] { character->Set_Id(ui->EditCID->text()); });
    // These three have steps of their own because they also change the string table or the class
    // list, not just the element.
    storeName(character);
    storeBio(character);
    storeClass(character);
    store(CharacterField::Icon, [&] { character->Set_Icon(ui->EditIcon->text()); });
    store(CharacterField::Community, [&] { character->Set_Community(boxText(ui->CBCommunity)); });
    store(CharacterField::Visual, [&] { character->Set_Visual(ui->EditModel->text()); });
    storeNumber(CharacterField::Rank, ui->EditRank->text(), [&](int rank) { character->Set_Rank(rank); });
    const QString reputationText = ui->EditReputation->text();
    // An empty reputation converts to 0, but it is written only after an edit: an unset -1 is
    // shown empty and survives a save, while clearing a shown 50 writes 0.
    const int reputation = reputationText.isEmpty() ? 0 : StrToInt(reputationText);
    store(CharacterField::Reputation, [&] { character->Set_Reputation(reputation); });
    store(CharacterField::Supplies, [&] { character->Set_Supplies(memoText(ui->MemoInv)); });
    store(CharacterField::Terrain, [&] { character->Set_Terrain_sect(boxText(ui->CBTerrain)); });
    store(CharacterField::Voice, [&] { character->Set_Snd_config(ui->EditVoice->text()); });
    const int crouchType = ui->CBCrouchType->currentIndex();
    // Without a selection there is no entry of CrouchTypeValues to take, since at() needs a valid
    // index; the element keeps its crouch type.
    if (crouchType >= 0)
        store(CharacterField::CrouchType, [&] { character->Set_Crouch_type(CrouchTypeValues.at(crouchType)); });
    const QString panicText = ui->EditPanic->text();
    // An empty field is left out of both the check and the store, so the element keeps the
    // treshold it has.
    if (!panicText.isEmpty())
        storeNumber(CharacterField::Panic, panicText, [&](int panic) { character->Set_Panic_treshold(panic); });
    storeNumber(CharacterField::MoneyMin, ui->EditMoneyMin->text(),
                [&](int min) { character->Get_Money()->Set_Min(min); });
    storeNumber(CharacterField::MoneyMax, ui->EditMoneyMax->text(),
                [&](int max) { character->Get_Money()->Set_Max(max); });
    store(CharacterField::NoRandom, [&] { character->Set_No_random(ui->CBNoRandom->isChecked() ? 1 : 0); });
    store(CharacterField::TeamDefault, [&] { character->Set_Team_default(ui->CBTeamDefault->isChecked() ? 1 : 0); });
    store(CharacterField::MoneyInfinite,
          [&] { character->Get_Money()->Set_Infinitive(ui->CBMoneyInfinite->isChecked() ? 1 : 0); });
    // The dialogs are replaced as a whole list; one added or changed row is enough to write all of
    // them.
    store(CharacterField::StartDialogs, [&] {
        const QStringList startDialogs = listLines(ui->LBStartDialog);
        character->Assign_Start_dialog(startDialogs, int(startDialogs.size()));
    });
    // The rows show identifiers, and the store may have changed one.
    Refresh_charlist();
}

// A picked generator is stored as it is. A typed identifier that is new gets a
// record of the string table with the Russian name; the Russian name of an
// unchanged identifier updates its first record, the one that is shown.
void TForm1::storeName(const IXMLSpecific_characterTypePtr &character)
{
    // After a failed show the box is empty without the name having been read; going on would treat
    // that empty text as the character's identifier.
    if (fieldUnread(character, CharacterField::Name))
        return;
    const bool edited = fieldEdited(character, CharacterField::Name);
    const int generator = ui->CBName->currentIndex();
    // An index from 0 up is taken as a picked generator, so typed text has to come with index -1.
    // showName sets it that way for a name outside the list.
    if (generator >= 0) {
        if (edited) {
            character->Set_Name(ui->CBName->itemText(generator));
            fieldStored(character, CharacterField::Name);
        }
        return;
    }
    const QString id = ui->CBName->currentText();
    const QString russianName = ui->CBnamerus->currentText();
    // The second test covers an identifier that counts as edited but matches the element, for
    // example one typed back by hand: this needs no new record, at most a new Russian name.
    if (!edited || id == character->Get_Name()) {
        const int first = BioNames.FindBioName(id);
        if (first >= 0 && BioNames.BioNames().at(first).Text != russianName) {
            BioNames.SetBioNameText(first, russianName);
            attention(QStringLiteral("Имя было изменено!"));
        }
        return;
    }
    // A taken identifier stops just this field. The character keeps its name, and as nothing is
    // recorded as stored, the field stays edited and the next save asks the table again.
    if (BioNames.FindBioName(id) >= 0) {
        attention(QStringLiteral("Данный идентификатор уже используется!"));
        return;
    }
    // The record is added before the character refers to it, so a failure here leaves the
    // character with its old name.
    BioNames.AppendBioName(id, russianName);
    character->Set_Name(id);
    fieldStored(character, CharacterField::Name);
    attention(QStringLiteral("Добавлена новая запись!"));
}

// Only the first record of an unchanged identifier takes the edited text; a
// changed identifier always gets a record of its own.
void TForm1::storeBio(const IXMLSpecific_characterTypePtr &character)
{
    if (fieldUnread(character, CharacterField::Bio))
        return;
    const QString id = ui->EditBio->text();
    const QString text = memoText(ui->MemoBio);
    // Edits in the memo do not make the field edited, so with an unchanged identifier the text is
    // compared with its record on each save, and the message appears only when they differ.
    if (!fieldEdited(character, CharacterField::Bio) || id == character->Get_Bio()) {
        const int first = BioNames.FindBioName(id);
        if (first >= 0 && BioNames.BioNames().at(first).Text != text) {
            BioNames.SetBioNameText(first, text);
            attention(QStringLiteral("Описание (bio) изменено!"));
        }
        return;
    }
    BioNames.AppendBioName(id, text);
    character->Set_Bio(id);
    fieldStored(character, CharacterField::Bio);
    attention(QStringLiteral("Добавлена новая запись bio!"));
}

// A class that the list lacks joins it.
void TForm1::storeClass(const IXMLSpecific_characterTypePtr &character)
{
    const QString characterClass = ui->CBClass->currentText();
    // Beyond the edit test, a class equal to the element's is left alone, so typing the old class
    // back changes nothing.
    if (!fieldEdited(character, CharacterField::Class) || characterClass == character->Get_Class_())
        return;
    character->Set_Class_(characterClass);
    fieldStored(character, CharacterField::Class);
    int index = IndexOfItem(ui->CBClass, characterClass);
    if (index < 0) {
        AppendComboItem(ui->CBClass, characterClass);
        // The appended class is the last item: with 4 classes before, the count becomes 5 and the
        // index 4.
        index = ui->CBClass->count() - 1;
    }
    // Turns the typed text into a selected item, as if the class had been picked.
    SelectItem(ui->CBClass, index);
}

// Adds a character at the end of the document and makes it current without filling the fields.
// They keep what they held, and the next save writes that into the new character.
void TForm1::N19Click()
{
    const auto characters = CurrentRoot->Get_Specific_character();
    characters->Add();
    CurrentCharacter = characters->Get_Item(characters->Count() - 1);
    CurrentCharacter->Set_Id(QStringLiteral("new_char"));
    // Its stores write every field, shown or not, until each has been written.
    m_shown.Add(CurrentCharacter);
    Refresh_charlist();
}

void TForm1::Delete_Pers()
{
    const auto characters = CurrentRoot->Get_Specific_character();
    const int position = selectedCharacterPosition();
    // Settled before the delete, because afterwards the same position would name the following
    // element. Deleting another character leaves the current one and its fields open.
    const bool current =
        position >= 0 && position < characters->Count() && characters->Get_Item(position) == CurrentCharacter;
    characters->Delete(position);
    // Nothing may write into the removed element: its fields go, as after an open.
    if (current) {
        ui->GBQuimo->setVisible(false);
        CurrentCharacter.reset();
    }
    Refresh_charlist();
}

void TForm1::N16Click()
{
    Delete_Pers();
}

// "Копировать" only lists the characters again.
void TForm1::N15Click()
{
    Refresh_charlist();
}

// Adds a row to the list alone; the element gets it at the next save, which sees that the rows
// differ from those shown.
void TForm1::N6Click()
{
    ui->LBStartDialog->addItem(QStringLiteral("New_dialog"));
}

// The two name boxes stay at one position.
void TForm1::CBNameChange()
{
    // The comparison ends the mutual calls. If item 3 is picked while CBnamerus is at 1, that box
    // moves to 3, and its own handler then finds both at 3 and does nothing.
    const int position = ui->CBName->currentIndex();
    if (position != ui->CBnamerus->currentIndex())
        SelectItem(ui->CBnamerus, position);
}

void TForm1::CBnamerusChange()
{
    const int position = ui->CBnamerus->currentIndex();
    if (position != ui->CBName->currentIndex())
        SelectItem(ui->CBName, position);
}
