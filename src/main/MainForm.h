#pragma once
// The main window: the character description file, its list of characters and
// the fields of the character shown.

#include "ShownFields.h"

#include "platform/ui/Application.h"

#include <QMainWindow>
#include <memory>
#include <optional>

namespace Ui {
class TForm1;
}

class IXMLSpecific_characterType;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;

class TForm1 : public QMainWindow, public TFormHandlers {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // Reads the settings, takes the stored geometry, fills the lists and reads
    // the class list and the string table of the game data folder.
    void FormCreate() override;
    // Writes the geometry and the time of exit to the settings file.
    void FormDestroy() override;

    // Asks for a character description file and opens it.
    void OpenXML();
    // Opens a file as both ways of opening do: CurrentFile names it,
    // "Сохранить" is disabled and the character fields are hidden (the
    // character shown belongs to the document that the opening drops), a
    // level name when given is shown, then InitXML. When the opening fails,
    // the window is left exactly as it was before.
    void OpenCharacterFile(const QString &file, const std::optional<QString> &levelName = std::nullopt);
    // Opens the file that CurrentFile names, repairing its comments first when
    // needed; the caller has hidden the character fields. When the file cannot
    // be read, repaired or loaded, the document open before stays open and
    // CurrentFile names its file again.
    void InitXML();
    // Repairs the comments of CurrentFile in place.
    void Fix_comments();
    // Lists the identifier of every character of the open document.
    void Refresh_charlist();
    // Deletes the character selected in the list from the document.
    void Delete_Pers();

    // Controls that other windows set: the level chooser's level name and the
    // viewer's model name.
    QLabel *LabelCurLevel = nullptr;
    QLineEdit *EditModel = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void N5Click();        // "Открыть xml"
    void savexml1Click();  // "Сохранить xml"
    void savexml2Click();  // "Сохранить xml как ..."
    void BioNames1Click(); // "Сохранить файл BioNames"
    void N2Click();        // "Выход"

    void LBCharListClick();  // a character picked in the list
    void BtnSavePersClick(); // "Сохранить"

    void N19Click();        // "Добавить персонажа"
    void N16Click();        // the character list's "Удалить"
    void N15Click();        // the character list's "Копировать"
    void N6Click();         // the start dialogs' "Добавить"
    void CBNameChange();    // a name picked in "Имя персонажа:"
    void CBnamerusChange(); // the same name picked by its Russian caption

    void N4Click();              // "О программе"
    void Button1Click();         // "..." beside the icon
    void Button2Click();         // "-->"
    void N14Click();             // "Выбор уровня"
    void N13Click();             // "Настройки"
    void Ogf1Click();            // "Просмотрщик Ogf"
    void ButtonEditModelClick(); // "..." beside the model

    void connectHandlers();
    void createPopupMenus();
    void followTypedText(QComboBox *box, void (TForm1::*changeHandler)());
    void writeDocument(const QString &fileName) const;
    // Loads the NPC profile of the game data folder and fills the class list.
    void readClassList();
    int selectedCharacterPosition() const;

    void showCharacter(const std::shared_ptr<IXMLSpecific_characterType> &character, bool &actorDialogsRead);
    void emptyUnshownFields(const std::shared_ptr<IXMLSpecific_characterType> &character);
    void emptyField(CharacterField field);
    void showName(const QString &name);
    void showBio(const QString &bio);
    void showClass(const QString &characterClass);
    void showCrouchType(const QString &crouchType);

    QVariant fieldValue(CharacterField field) const;
    bool fieldEdited(const std::shared_ptr<IXMLSpecific_characterType> &character, CharacterField field) const;
    bool fieldUnread(const std::shared_ptr<IXMLSpecific_characterType> &character, CharacterField field) const;
    void fieldStored(const std::shared_ptr<IXMLSpecific_characterType> &character, CharacterField field);

    void storeName(const std::shared_ptr<IXMLSpecific_characterType> &character);
    void storeBio(const std::shared_ptr<IXMLSpecific_characterType> &character);
    void storeClass(const std::shared_ptr<IXMLSpecific_characterType> &character);

    std::unique_ptr<Ui::TForm1> ui;
    QMenu *PopupCharList = nullptr;
    QMenu *PM_start_dialog = nullptr;
    QLabel *m_statusPanel = nullptr;
    // The file the open document was loaded from.
    QString m_documentFile;
    // What the show put into the character fields.
    ShownFields m_shown;
};
