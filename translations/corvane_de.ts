<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CloseButton</name>
    <message>
        <location filename="../editor/shell/DocumentTabBar.cpp" line="+27"/>
        <source>Close Tab</source>
        <translation>Tab schließen</translation>
    </message>
</context>
<context>
    <name>EmmetEngine</name>
    <message>
        <location filename="../editor/complete/EmmetEngine.cpp" line="+46"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot start %1: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
</context>
<context>
    <name>LineCommands</name>
    <message>
        <location filename="../editor/document/LineCommands.cpp" line="+369"/>
        <source>%1	%2</source>
        <extracomment>A menu entry and, to its right, the key that runs it.</extracomment>
        <translation>%1	%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Lines</source>
        <translation>&amp;Zeilen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Duplicate Line or Selection</source>
        <translation>Zeile oder Auswahl &amp;verdoppeln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Lines &amp;Up</source>
        <translation>Zeilen nach &amp;oben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Lines Do&amp;wn</source>
        <translation>Zeilen nach &amp;unten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>D&amp;elete Lines</source>
        <translation>Zeilen &amp;löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Join Lines</source>
        <translation>Zeilen ver&amp;binden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Sort Lines</source>
        <translation>Zeilen &amp;sortieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle &amp;Comment</source>
        <translation>&amp;Kommentar ein/aus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Indent</source>
        <translation>&amp;Einrücken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>U&amp;nindent</source>
        <translation>&amp;Ausrücken</translation>
    </message>
</context>
<context>
    <name>NewPageWizard</name>
    <message>
        <location filename="../wizards/newpage/NewPage.cpp" line="+19"/>
        <source>New page</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>HTML pages (*.html *.htm);;All files (*)</source>
        <translation>HTML-Seiten (*.html *.htm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <location filename="../editor/markup/PageCss.cpp" line="+73"/>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>SeveralCarets</name>
    <message>
        <location filename="../editor/document/SeveralCarets.cpp" line="+197"/>
        <source>Add &amp;Next Occurrence</source>
        <translation>&amp;Nächstes Vorkommen hinzufügen</translation>
    </message>
</context>
<context>
    <name>SiteCheck</name>
    <message>
        <location filename="../editor/site/SiteCheck.cpp" line="+91"/>
        <source>larger than 64 MiB, not read</source>
        <translation>größer als 64 MiB, nicht gelesen</translation>
    </message>
    <message>
        <location line="+407"/>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
</context>
<context>
    <name>SpellCheck</name>
    <message>
        <location filename="../editor/document/SpellCheck.cpp" line="+529"/>
        <source>(no suggestions)</source>
        <translation>(keine Vorschläge)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Add &quot;%1&quot; to Dictionary</source>
        <translation>„%1“ zum Wörterbuch &amp;hinzufügen</translation>
    </message>
</context>
<context>
    <name>ViewCommands</name>
    <message>
        <location filename="../editor/document/ViewOptions.cpp" line="+213"/>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Normal Size</source>
        <translation>&amp;Normale Größe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Folding</source>
        <translation>&amp;Falten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Fold</source>
        <translation>&amp;Falten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Unfold</source>
        <translation>&amp;Entfalten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fold &amp;All</source>
        <translation>&amp;Alles falten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>U&amp;nfold All</source>
        <translation>Alles e&amp;ntfalten</translation>
    </message>
</context>
<context>
    <name>corvane</name>
    <message>
        <location filename="../common/CommandLine.cpp" line="+68"/>
        <source>%1: --help and --version stand alone</source>
        <translation>%1: --help und --version werden allein angegeben</translation>
    </message>
    <message>
        <location filename="../common/Errors.cpp" line="+21"/>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../common/uFileUtils.cpp" line="+603"/>
        <source>Its earlier content is kept in %1</source>
        <translation>Der frühere Inhalt ist in %1 erhalten</translation>
    </message>
    <message>
        <location filename="../widgets/ErrorDisplay.cpp" line="+30"/>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <location filename="../editor/shell/StartOptions.cpp" line="+11"/>
        <source>corvane: the editor needs a display.
</source>
        <translation>corvane: Der Editor braucht eine grafische Anzeige.
</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Usage: corvane [FILE]
       corvane --help | --version

Edits HTML pages and web scripts.

  corvane            opens the editor with an untitled document.
  corvane FILE       opens the editor with FILE, highlighted by its extension.
                     A file that cannot be read is reported in the window,
                     which then starts untitled. Further names are ignored.
  corvane -- FILE    takes FILE as a file name even when it starts with &quot;-&quot;.
  corvane --help     shows this text; --version shows the version.
</source>
        <translation>Aufruf: corvane [DATEI]
       corvane --help | --version

Bearbeitet HTML-Seiten und Web-Skripte.

  corvane            öffnet den Editor mit einem unbenannten Dokument.
  corvane DATEI      öffnet den Editor mit DATEI, hervorgehoben nach ihrer Endung.
                     Eine nicht lesbare Datei wird im Fenster gemeldet,
                     das dann unbenannt beginnt. Weitere Namen zählen nicht.
  corvane -- DATEI   nimmt DATEI als Dateinamen, auch wenn er mit „-“ beginnt.
  corvane --help     zeigt diesen Text; --version zeigt die Version.
</translation>
    </message>
</context>
<context>
    <name>corvane::Dictionary</name>
    <message>
        <location filename="../editor/document/SpellCheck.cpp" line="-394"/>
        <source>No spelling dictionary for %1 is installed (on Debian: the package hunspell-%2); spelling is not checked.</source>
        <translation>Für %1 ist kein Rechtschreibwörterbuch installiert (unter Debian: das Paket hunspell-%2); die Rechtschreibung wird nicht geprüft.</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>The word list %1 could not be written.</source>
        <translation>Die Wortliste %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>corvane::DiskChangeBar</name>
    <message>
        <location filename="../editor/shell/DiskChangeBar.cpp" line="+16"/>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep this version</source>
        <translation>Diese Fassung behalten</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1 was deleted or moved away by another program. Saving writes it again.</source>
        <translation>%1 wurde von einem anderen Programm gelöscht oder verschoben. Speichern schreibt die Datei wieder.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 was changed by another program.</source>
        <translation>%1 wurde von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reloading replaces your unsaved changes; Undo brings them back.</source>
        <translation>Neu laden ersetzt Ihre nicht gespeicherten Änderungen; Rückgängig holt sie zurück.</translation>
    </message>
</context>
<context>
    <name>corvane::Document</name>
    <message>
        <location filename="../editor/document/Document.cpp" line="+250"/>
        <source>The page is in %1, which has no %2: it was not inserted. Convert the page to UTF-8 (File menu) to use any character.</source>
        <translation>Die Seite ist in %1, das kein %2 kennt: es wurde nicht eingefügt. Wandeln Sie die Seite in UTF-8 um (Menü Datei), um jedes Zeichen zu verwenden.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The text cannot be saved in %1: line %2 holds %3, which %1 has no byte for.</source>
        <translation>Der Text kann nicht in %1 gespeichert werden: Zeile %2 enthält %3, wofür %1 kein Byte hat.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The text cannot be saved in %1: line %2 holds bytes that are not characters (shown as boxes). Delete them and save again.</source>
        <translation>Der Text kann nicht in %1 gespeichert werden: Zeile %2 enthält Bytes, die keine Zeichen sind (als Kästchen gezeigt). Löschen Sie sie und speichern Sie erneut.</translation>
    </message>
    <message>
        <location line="+193"/>
        <source>The text cannot be converted to %1: line %2 holds %3, which %1 cannot hold.</source>
        <translation>Der Text kann nicht in %1 umgewandelt werden: Zeile %2 enthält %3, das %1 nicht darstellen kann.</translation>
    </message>
</context>
<context>
    <name>corvane::DocumentCommands</name>
    <message>
        <location filename="../editor/shell/DocumentCommands.cpp" line="+20"/>
        <source>All Known Types (*.html *.htm *.txt *.cfml *.asp *.js *.vbs *.sht *.sql *.tcl *.pl *.perl *.ps);;HTML Files (*.htm *.html *.cfml *.php);;Script Files (*.sql *.tcl *.pl *.perl *.ps);;All files (*)</source>
        <translation>Alle bekannten Typen (*.html *.htm *.txt *.cfml *.asp *.js *.vbs *.sht *.sql *.tcl *.pl *.perl *.ps);;HTML-Dateien (*.htm *.html *.cfml *.php);;Skriptdateien (*.sql *.tcl *.pl *.perl *.ps);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 was changed by another program since it was opened. Save over it?</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Trotzdem speichern?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+38"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Has Changed, Do You Wish To Save</source>
        <translation>Die Datei wurde geändert. Möchten Sie sie speichern?</translation>
    </message>
</context>
<context>
    <name>corvane::EditorOptions</name>
    <message>
        <location filename="../editor/base/EditorOptions.cpp" line="+30"/>
        <source>Wrap long lines</source>
        <translation>Lange Zeilen umbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reopen the documents of the last session at start</source>
        <translation>Beim Start die Dokumente der letzten Sitzung wieder öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start the Local panel and the Open and Save dialogs at the document&apos;s folder</source>
        <translation>Die lokale Leiste und die Dialoge Öffnen und Speichern im Ordner des Dokuments beginnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fold elements, rules and blocks</source>
        <translation>Elemente, Regeln und Blöcke falten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close HTML tags as you type</source>
        <translation>HTML-Tags beim Tippen schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark the matching tag; Go to Matching Tag and Select Element</source>
        <translation>Das passende Tag markieren; Zum passenden Tag und Element auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename the matching tag as you edit a tag&apos;s name</source>
        <translation>Das passende Tag umbenennen, während Sie den Namen eines Tags bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour style sheets in pages as CSS</source>
        <translation>Stylesheets in Seiten als CSS färben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show CSS colours as swatches; Pick Colour</source>
        <translation>CSS-Farben als Farbfelder zeigen; Farbe wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Complete element, attribute, entity and CSS names while typing</source>
        <translation>Element-, Attribut-, Entity- und CSS-Namen beim Tippen vervollständigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emmet abbreviations (Edit &gt; Expand Abbreviation, Ctrl+E)</source>
        <translation>Emmet-Abkürzungen (Bearbeiten &gt; Abkürzung erweitern, Strg+E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a character the page&apos;s code page lacks as a numeric reference (&amp;#NNNN;)</source>
        <translation>Ein Zeichen, das die Codepage der Seite nicht hat, als numerische Referenz eingeben (&amp;#NNNN;)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep each line&apos;s own line end</source>
        <translation>Das Zeilenende jeder Zeile beibehalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Several carets (Ctrl+click, Alt+drag, Ctrl+F3)</source>
        <translation>Mehrere Schreibmarken (Strg+Klick, Alt+Ziehen, Strg+F3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour scheme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Follow the desktop</source>
        <translation>Wie die Arbeitsumgebung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check spelling in text, comments and strings</source>
        <translation>Rechtschreibung in Text, Kommentaren und Zeichenketten prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spelling dictionary</source>
        <translation>Rechtschreibwörterbuch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The system&apos;s language</source>
        <translation>Die Sprache des Systems</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English (United States)</source>
        <translation>Englisch (Vereinigte Staaten)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English (United Kingdom)</source>
        <translation>Englisch (Vereinigtes Königreich)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese (Brazil)</source>
        <translation>Portugiesisch (Brasilien)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese (Portugal)</source>
        <translation>Portugiesisch (Portugal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
</context>
<context>
    <name>corvane::EditorSearch</name>
    <message>
        <location filename="../editor/search/EditorSearch.cpp" line="+211"/>
        <source>Matching the regular expression...</source>
        <translation>Der reguläre Ausdruck wird gesucht...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
</context>
<context>
    <name>corvane::EncodingCommands</name>
    <message>
        <location filename="../editor/shell/EncodingCommands.cpp" line="+55"/>
        <source>Reopen with &amp;Encoding</source>
        <translation>Mit &amp;Kodierung neu öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Con&amp;vert To</source>
        <translation>&amp;Umwandeln in</translation>
    </message>
</context>
<context>
    <name>corvane::FileListBox</name>
    <message>
        <location filename="../editor/aids/FileListBox.cpp" line="+24"/>
        <source>Cannot open folder %1</source>
        <translation>Der Ordner %1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>corvane::FolderWindow</name>
    <message>
        <location filename="../editor/folders/FolderWindow.cpp" line="+69"/>
        <source>&amp;In Files</source>
        <translation>&amp;In Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In &amp;Dir</source>
        <translation>In &amp;Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Options</source>
        <translation>O&amp;ptionen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Match Case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Search Subdirectories</source>
        <translation>&amp;Unterordner durchsuchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Browse</source>
        <translation>&amp;Durchsuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Browse For Folder To Search</source>
        <translation>Zu durchsuchenden Ordner wählen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Searching for files....</source>
        <translation>Dateien werden gesucht....</translation>
    </message>
</context>
<context>
    <name>corvane::FormSettingsStore</name>
    <message>
        <location filename="../widgets/FormSettingsStore.cpp" line="+239"/>
        <source>Cannot write the settings file %1</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The settings file %1 is damaged</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt</translation>
    </message>
</context>
<context>
    <name>corvane::FoundLinesModel</name>
    <message>
        <location filename="../editor/folders/FoundLines.cpp" line="+73"/>
        <source>… and %1 more lines with matches</source>
        <translation>… und %1 weitere Zeilen mit Treffern</translation>
    </message>
</context>
<context>
    <name>corvane::HttpDownload</name>
    <message>
        <location filename="../editor/about/HttpDownload.cpp" line="+32"/>
        <source>Nothing received for %1 seconds</source>
        <translation>Seit %1 Sekunden nichts empfangen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Not an http or https address: %1</source>
        <translation>Keine http- oder https-Adresse: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The server announced no length</source>
        <translation>Der Server hat keine Länge angegeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server announced %1 bytes, more than %2</source>
        <translation>Der Server hat %1 Bytes angekündigt, mehr als %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Operation canceled</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>More than %1 bytes</source>
        <translation>Mehr als %1 Bytes</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+39"/>
        <source>Cannot write file %1</source>
        <translation>Die Datei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>HTTP status %1</source>
        <translation>HTTP-Status %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Received %1 of %2 bytes</source>
        <translation>%1 von %2 Bytes empfangen</translation>
    </message>
</context>
<context>
    <name>corvane::LivePreview</name>
    <message>
        <location filename="../editor/shell/LivePreview.cpp" line="+140"/>
        <source>The page says: %1</source>
        <translation>Die Seite meldet: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The page asks: %1 (answered Cancel)</source>
        <translation>Die Seite fragt: %1 (mit „Abbrechen“ beantwortet)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The page is too large for the live view (%1 MB); Preview (IE) shows it.</source>
        <translation>Die Seite ist für die Live-Vorschau zu groß (%1 MB); Vorschau (IE) zeigt sie.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The page&apos;s script did not finish, so the page was stopped.</source>
        <translation>Das Skript der Seite endete nicht, darum wurde die Seite angehalten.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The web engine can no longer start a page; the live view works again once Corvane is started anew.</source>
        <translation>Die Web-Engine kann keine Seite mehr starten; die Live-Vorschau geht wieder, sobald Corvane neu gestartet ist.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The page&apos;s renderer ended unexpectedly again; the page is shown once it changes.</source>
        <translation>Der Renderer der Seite wurde erneut unerwartet beendet; die Seite wird gezeigt, sobald sie sich ändert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The page&apos;s renderer ended unexpectedly, so the page was shown anew.</source>
        <translation>Der Renderer der Seite wurde unerwartet beendet, daher wurde die Seite neu gezeigt.</translation>
    </message>
</context>
<context>
    <name>corvane::LocalFilePanel</name>
    <message>
        <location filename="../editor/files/LocalFilePanel.cpp" line="+75"/>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
</context>
<context>
    <name>corvane::MRUFileList</name>
    <message>
        <location filename="../editor/shell/MRUFileList.cpp" line="+23"/>
        <source>Reopen</source>
        <translation>Erneut öffnen</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>&amp;Clear MRU List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Remove Obsolete</source>
        <translation>Nicht mehr &amp;vorhandene entfernen</translation>
    </message>
</context>
<context>
    <name>corvane::NoticeBar</name>
    <message>
        <location filename="../editor/shell/NoticeBar.cpp" line="+42"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>corvane::OptionsDialog</name>
    <message>
        <location filename="../editor/shell/OptionsDialog.cpp" line="+33"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>corvane::PageCheckPanel</name>
    <message>
        <location filename="../editor/check/PageCheckPanel.cpp" line="+24"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+10"/>
        <source>Page Check</source>
        <translation>Seitenprüfung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Page Check (checking…)</source>
        <translation>Seitenprüfung (prüft…)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Checking the page…</source>
        <translation>Die Seite wird geprüft…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Page Check (stopped)</source>
        <translation>Seitenprüfung (angehalten)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The check was stopped.</source>
        <translation>Die Prüfung wurde angehalten.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>… and %1 more findings</source>
        <translation>… und %1 weitere Befunde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing to report.</source>
        <translation>Nichts zu melden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page Check (errors: %1, warnings: %2)</source>
        <translation>Seitenprüfung (Fehler: %1, Warnungen: %2)</translation>
    </message>
</context>
<context>
    <name>corvane::PageCheckRun</name>
    <message>
        <location filename="../editor/check/PageCheckRun.cpp" line="+74"/>
        <source>The page could not be checked: the check answered with more than any page&apos;s findings.</source>
        <translation>Die Seite konnte nicht geprüft werden: die Prüfung antwortete mit mehr als den Befunden irgendeiner Seite.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The page check could not start %1: %2</source>
        <translation>Die Seitenprüfung konnte %1 nicht starten: %2</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The page could not be checked: Tidy needs more than %1 MB of memory for it.</source>
        <translation>Die Seite konnte nicht geprüft werden: Tidy braucht dafür mehr als %1 MB Speicher.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The page could not be checked: its check was ended from outside, by a person or by the system for want of memory.</source>
        <translation>Die Seite konnte nicht geprüft werden: ihre Prüfung wurde von außen beendet, von einer Person oder vom System aus Speichermangel.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The page could not be checked: Tidy failed on it, most likely because its elements are nested too deeply.</source>
        <translation>Die Seite konnte nicht geprüft werden: Tidy scheiterte an ihr, wahrscheinlich weil ihre Elemente zu tief verschachtelt sind.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The page could not be checked: the check ended without an answer.</source>
        <translation>Die Seite konnte nicht geprüft werden: die Prüfung endete ohne Antwort.</translation>
    </message>
</context>
<context>
    <name>corvane::PreviewFindBar</name>
    <message>
        <location filename="../editor/shell/PreviewFindBar.cpp" line="+26"/>
        <source>Find in page</source>
        <translation>In der Seite suchen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
</context>
<context>
    <name>corvane::PreviewPane</name>
    <message>
        <location filename="../editor/shell/PreviewPane.cpp" line="+75"/>
        <source>The page says: %1</source>
        <translation>Die Seite sagt: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The page asks: %1 (answered Cancel)</source>
        <translation>Die Seite fragt: %1 (mit Abbrechen beantwortet)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The page&apos;s script did not finish, so the page was stopped.</source>
        <translation>Das Skript der Seite wurde nicht fertig, daher wurde die Seite angehalten.</translation>
    </message>
</context>
<context>
    <name>corvane::RecoveryStore</name>
    <message>
        <location filename="../common/RecoveryStore.cpp" line="+605"/>
        <source>Recovery copies cannot be kept in %1: %2</source>
        <translation>Wiederherstellungskopien können nicht in %1 angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+168"/>
        <source>The recovery copy %1 is damaged</source>
        <translation>Die Wiederherstellungskopie %1 ist beschädigt</translation>
    </message>
</context>
<context>
    <name>corvane::RegexPattern</name>
    <message>
        <location filename="../common/RegexPattern.cpp" line="+178"/>
        <source>%1 at %2</source>
        <translation>%1 an Stelle %2</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The regular expression needs too many steps on this text (match limit reached)</source>
        <translation>Der reguläre Ausdruck braucht für diesen Text zu viele Schritte (Grenze erreicht)</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>The replacement refers to a group the pattern lacks: %1</source>
        <translation>Der Ersatztext verweist auf eine Gruppe, die das Suchmuster nicht hat: %1</translation>
    </message>
</context>
<context>
    <name>corvane::ShortcutBars</name>
    <message>
        <location filename="../editor/aids/ShortcutBars.cpp" line="+61"/>
        <source>An important configuration file is missing please reinstall Corvane</source>
        <translation>Eine wichtige Konfigurationsdatei fehlt. Bitte installieren Sie Corvane neu.</translation>
    </message>
</context>
<context>
    <name>corvane::SnippetPanel</name>
    <message>
        <location filename="../editor/aids/SnippetPanel.cpp" line="+35"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scripts</source>
        <translation>Skripte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DHTML</source>
        <translation>DHTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inserts</source>
        <translation>Einfügungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wizards</source>
        <translation>Assistenten</translation>
    </message>
</context>
<context>
    <name>corvane::TConfirmReplaceDialog</name>
    <message>
        <location filename="../editor/search/dlgConfirmReplace.cpp" line="+15"/>
        <source>Confirm replace</source>
        <translation>Ersetzen bestätigen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes to &amp;all</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <location filename="../editor/search/SearchMenuRules.cpp" line="+88"/>
        <source>Replace this occurence of &quot;%1&quot;?</source>
        <translation>Dieses Vorkommen von „%1“ ersetzen?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Replace &quot;%1&quot; with &quot;%2&quot;?</source>
        <translation>„%1“ durch „%2“ ersetzen?</translation>
    </message>
</context>
<context>
    <name>corvane::TSortListView</name>
    <message>
        <location filename="../editor/files/SortListView.cpp" line="+31"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>corvane::TTextReplaceDialog</name>
    <message>
        <location filename="../editor/search/dlgReplaceText.cpp" line="+35"/>
        <source>Replace text</source>
        <translation>Text ersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Replace with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
</context>
<context>
    <name>corvane::TTextSearchDialog</name>
    <message>
        <location filename="../editor/search/dlgSearchText.cpp" line="+52"/>
        <source>Search Text</source>
        <translation>Text suchen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Search for:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>C&amp;ase sensitivity</source>
        <translation>&amp;Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Whole words only</source>
        <translation>Nur ganze &amp;Wörter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search from &amp;caret</source>
        <translation>Ab &amp;Einfügemarke suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Selected text only</source>
        <translation>Nur &amp;markierter Text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Backward</source>
        <translation>&amp;Rückwärts</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Regular e&amp;xpression</source>
        <translation>Regulärer &amp;Ausdruck</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The search text is a regular expression (PCRE2). In the replacement, $1 to $99 and ${name} insert a group, $0 the whole match, $$ a dollar sign; \n, \r\n and \t a line break or a tab.</source>
        <translation>Der Suchtext ist ein regulärer Ausdruck (PCRE2). Im Ersatztext fügen $1 bis $99 und ${name} eine Gruppe ein, $0 den ganzen Treffer, $$ ein Dollarzeichen; \n, \r\n und \t einen Zeilenumbruch oder einen Tabulator.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The search text is a regular expression (PCRE2).</source>
        <translation>Der Suchtext ist ein regulärer Ausdruck (PCRE2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>corvane::TextToHtmlForm</name>
    <message>
        <location filename="../widgets/TextToHtmlForm.cpp" line="+19"/>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML Files (*.html *.htm)</source>
        <translation>HTML-Dateien (*.html *.htm)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>&amp;Input</source>
        <translation>&amp;Eingabe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Output</source>
        <translation>&amp;Ausgabe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Title</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;BG Color</source>
        <translation>Hinter&amp;grund</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F&amp;orecolor</source>
        <translation>Vor&amp;dergrund</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;Link</source>
        <translation>A&amp;Link</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;VLink</source>
        <translation>&amp;VLink</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;HLink</source>
        <translation>&amp;HLink</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heade&amp;r</source>
        <translation>&amp;Kopfzeile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Footer</source>
        <translation>&amp;Fußzeile</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Output File</source>
        <translation>Ausgabedatei</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmAbout</name>
    <message>
        <location filename="../editor/about/uAbout.cpp" line="+47"/>
        <source>Click this button to begin the download of update.</source>
        <translation>Klicken Sie auf diese Schaltfläche, um das Update herunterzuladen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Download Of Update Is Complete, Click Here to Shutdown</source>
        <translation>Das Update ist heruntergeladen. Klicken Sie hier, um das Programm zu beenden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There has been an error click here to retry</source>
        <translation>Es ist ein Fehler aufgetreten. Klicken Sie hier, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Talvoren updates consist of bug fixes, feature tweaks and other such functionality, one the file is downloaded please run close the appication and run the file from the location you downloaded it to and this will update the file.</source>
        <translation>Talvoren-Updates bringen Fehlerbehebungen, kleine Verbesserungen und Ähnliches. Sobald die Datei heruntergeladen ist, schließen Sie bitte das Programm und starten die Datei an dem Ort, an den Sie sie heruntergeladen haben; so wird das Programm aktualisiert.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Download is complete, The file will now be launched and the application will terminate</source>
        <translation>Das Herunterladen ist abgeschlossen. Die Datei wird jetzt gestartet und das Programm beendet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There has been an error downloading the file, this could be due to no update file being available or could just mean that the file is temporarily unavailable</source>
        <translation>Beim Herunterladen der Datei ist ein Fehler aufgetreten. Vielleicht gibt es kein Update, oder die Datei ist nur vorübergehend nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to retrieve news file, this could mean that the file is unavailable</source>
        <translation>Die Neuigkeiten konnten nicht abgerufen werden. Vielleicht ist die Datei nicht verfügbar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>or that there is a temporary problem with the web site.  Please Try Again Later</source>
        <translation>oder die Website hat ein vorübergehendes Problem.  Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please note that you should only use this check box
<byte value="xd"/>when directed to do so by Talvoren support
<byte value="xd"/></source>
        <translation>Bitte verwenden Sie dieses Kontrollkästchen nur,
wenn der Talvoren-Support Sie dazu auffordert.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>changing the address of the news file can result in the news failing to update</source>
        <translation>Mit einer geänderten Adresse der Neuigkeiten werden diese womöglich nicht mehr aktualisiert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>changing the address of the update file can result in the update mechanism failing</source>
        <translation>Mit einer geänderten Adresse der Update-Datei funktioniert das Aktualisieren womöglich nicht mehr</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter a location to download the update to</source>
        <translation>Bitte geben Sie an, wohin das Update heruntergeladen werden soll</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>About - Corvane</source>
        <translation>Über Corvane</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>News</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Talvoren writes small, careful tools for people who</source>
        <translation>Talvoren schreibt kleine, sorgfältige Werkzeuge für Menschen, die</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>write their web pages by hand.</source>
        <translation>ihre Webseiten von Hand schreiben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We believe an editor should open at once, keep every byte</source>
        <translation>Wir finden, ein Editor sollte sofort öffnen, jedes Byte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>of a file as it was, and never stand between the author</source>
        <translation>einer Datei lassen, wie es war, und nie zwischen Autor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>and the page.</source>
        <translation>und Seite stehen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Our programs are free software under the GNU GPL.</source>
        <translation>Unsere Programme sind freie Software unter der GNU GPL.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Talvoren</source>
        <translation>Talvoren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corvane - the editor for HTML and web scripts</source>
        <translation>Corvane - der Editor für HTML und Web-Skripte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plaintag - plain text to HTML, one file at a time</source>
        <translation>Plaintag - aus reinem Text wird HTML, Datei für Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Page Wizard - a fresh page from a few answers</source>
        <translation>Assistent „Neue Seite“ - eine neue Seite aus wenigen Antworten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help with Corvane and Plaintag</source>
        <translation>Hilfe zu Corvane und Plaintag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tools made to measure for web authors</source>
        <translation>Maßgeschneiderte Werkzeuge für Web-Autoren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Services</source>
        <translation>Dienstleistungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OK, I&apos;m Done</source>
        <translation>&amp;OK, fertig</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Corvane</source>
        <translation>Corvane</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Corvane comes with ABSOLUTELY NO WARRANTY. It is free software: you may share and change it under the GNU General Public License, version 3 or later.</source>
        <translation>Corvane wird OHNE JEDE GEWÄHRLEISTUNG bereitgestellt. Es ist freie Software: Sie dürfen es unter der GNU General Public License, Version 3 oder später, weitergeben und verändern.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Version 1.0alpha</source>
        <translation>Version 1.0alpha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright (C) Talvoren and the Corvane developers</source>
        <translation>Copyright (C) Talvoren und die Corvane-Entwickler</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click here to download the latest news from Talvoren</source>
        <translation>Klicken Sie hier, um die neuesten Nachrichten von Talvoren zu laden</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Updates For Corvane</source>
        <translation>Updates für Corvane</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Enter Location To Download To Here :- </source>
        <translation>Zielort für das Herunterladen hier eingeben :- </translation>
    </message>
</context>
<context>
    <name>corvane::TfrmBrowser</name>
    <message>
        <location filename="../editor/browser/uBrowser.cpp" line="+47"/>
        <source>Corvane File Browser</source>
        <translation>Corvane-Dateibrowser</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please select either Browser or Editor for this function</source>
        <translation>Bitte wählen Sie für diese Funktion entweder den Browser oder den Editor</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>File Browser</source>
        <translation>Dateibrowser</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Source</source>
        <translation>Quelltext</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>File Browser [%1]</source>
        <translation>Dateibrowser [%1]</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Only the first %1 of this file&apos;s %2 bytes are shown here.</source>
        <translation>Hier werden nur die ersten %1 der %2 Bytes dieser Datei gezeigt.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Save %1To</source>
        <translation>%1 speichern unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Files</source>
        <translation>%1-Dateien</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable to copy file %1</source>
        <translation>Die Datei %1 kann nicht kopiert werden</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmChar</name>
    <message>
        <location filename="../editor/aids/uChars.cpp" line="+28"/>
        <source>Special Characters</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Characters</source>
        <translation>&amp;Zeichen</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmCheckSite</name>
    <message>
        <location filename="../editor/site/uCheckSite.cpp" line="+54"/>
        <source>Check Site</source>
        <translation>Website prüfen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Site &amp;folder</source>
        <translation>Ordner der &amp;Website</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Browse</source>
        <translation>&amp;Durchsuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask external addresses over the &amp;network</source>
        <translation>Externe Adressen über das &amp;Netzwerk abfragen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sends a HEAD request to the server of each http and https address the site refers to, a few at a time.</source>
        <translation>Sendet eine HEAD-Anfrage an den Server jeder http- und https-Adresse, auf die die Website verweist, einige zugleich.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;lose</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Browse For The Site&apos;s Folder</source>
        <translation>Den Ordner der Website suchen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Checking…</source>
        <translation>Prüft…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Checking… %1 files</source>
        <translation>Prüft… %1 Dateien</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Stopped after %1 files.</source>
        <translation>Angehalten nach %1 Dateien.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files, %2 pages and style sheets, %3 references: %4 faults, %5 external</source>
        <translation>%1 Dateien, %2 Seiten und Stylesheets, %3 Verweise: %4 Fehler, %5 extern</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>External addresses: %1 of %2 answered, %3 broken.</source>
        <translation>Externe Adressen: %1 von %2 antworteten, %3 defekt.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmFileCompare</name>
    <message>
        <location filename="../common/FileCompare.cpp" line="+71"/>
        <source>Line:%1 Only Matches %2%</source>
        <translation>Zeile:%1 stimmt nur zu %2% überein</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Main file has (%1) Lines</source>
        <translation>Hauptdatei hat (%1) Zeilen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare file has (%1) Lines</source>
        <translation>Vergleichsdatei hat (%1) Zeilen</translation>
    </message>
    <message>
        <location filename="../editor/compare/uFileCompare.cpp" line="+23"/>
        <source>File Compare</source>
        <translation>Dateivergleich</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&amp;Main File</source>
        <translation>&amp;Hauptdatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Compare File</source>
        <translation>&amp;Vergleichsdatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ignore Case</source>
        <translation>Groß-/Kleinschreibung &amp;ignorieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Difference &amp;Report</source>
        <translation>Unterschieds&amp;bericht</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Please enter a main filename</source>
        <translation>Bitte geben Sie den Namen der Hauptdatei ein</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter filename to compare with main file</source>
        <translation>Bitte geben Sie den Namen der Datei ein, die mit der Hauptdatei verglichen werden soll</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Working....</source>
        <translation>Wird bearbeitet....</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmFindInFiles</name>
    <message>
        <location filename="../editor/folders/uFindInFiles.cpp" line="+149"/>
        <source>Find In Files</source>
        <translation>In Dateien suchen</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+3"/>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Regular e&amp;xpression</source>
        <translation>&amp;Regulärer Ausdruck</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text to find is a regular expression (PCRE2).</source>
        <translation>Der gesuchte Text ist ein regulärer Ausdruck (PCRE2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Matching &amp;lines</source>
        <translation>Passende &amp;Zeilen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lists the lines that hold matches under each file.</source>
        <translation>Listet unter jeder Datei die Zeilen mit Treffern auf.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files and matching lines</source>
        <translation>Dateien und passende Zeilen</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+49"/>
        <source>Searching for files....</source>
        <translation>Dateien werden gesucht....</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmGoto</name>
    <message>
        <location filename="../editor/search/uGotoLine.cpp" line="+62"/>
        <source>Go To Line</source>
        <translation>Gehe zu Zeile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line &amp;Number</source>
        <translation>Zeilen&amp;nummer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmMain</name>
    <message>
        <location filename="../editor/pages/PrintSource.cpp" line="+148"/>
        <location line="+204"/>
        <location filename="../editor/web/PagePrint.cpp" line="+155"/>
        <source>Cannot print to %1</source>
        <translation>Drucken nach %1 nicht möglich</translation>
    </message>
    <message>
        <location filename="../editor/shell/uMain.cpp" line="+117"/>
        <source>Documents over 4 MB are not wrapped: wrapping would slow down each keystroke in them.</source>
        <translation>Dokumente über 4 MB werden nicht umgebrochen: der Umbruch würde jeden Tastendruck darin verlangsamen.</translation>
    </message>
    <message numerus="yes">
        <location line="+165"/>
        <source>and %n more.</source>
        <translation>
            <numerusform>und %n weitere.</numerusform>
            <numerusform>und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Corvane was stopped while it saved %1, which is as it was.
The complete new version is kept in %2.</source>
        <translation>Corvane wurde beim Speichern von %1 beendet; die Datei ist unverändert.
Die vollständige neue Fassung liegt in %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Corvane was stopped while it wrote %1.
What the file held before is kept in %2.</source>
        <translation>Corvane wurde beendet, während es %1 schrieb.
Der vorherige Inhalt der Datei ist in %2 erhalten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The new version is kept in %1.</source>
        <translation>Die neue Fassung liegt in %1.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>an untitled document</source>
        <translation>ein unbenanntes Dokument</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a document</source>
        <translation>ein Dokument</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Corvane was not closed properly. Its copy of the unsaved changes to %1 is damaged, and nothing of it can be read.</source>
        <translation>Corvane wurde nicht richtig beendet. Seine Kopie der nicht gespeicherten Änderungen an %1 ist beschädigt, und nichts davon ist lesbar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Corvane was not closed properly. Recover the unsaved changes to %1?</source>
        <translation>Corvane wurde nicht ordnungsgemäß beendet. Die ungespeicherten Änderungen an %1 wiederherstellen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The copy was written %1.</source>
        <translation>Die Kopie wurde %1 geschrieben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another copy of this file, written %1, is kept too.</source>
        <translation>Eine weitere Kopie dieser Datei, geschrieben %1, ist ebenfalls vorhanden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The copy is damaged: Recover takes what can still be read of it.</source>
        <translation>Die Kopie ist beschädigt: Wiederherstellen übernimmt, was davon noch lesbar ist.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder of %1 was not recorded: the text is recovered as an untitled document.</source>
        <translation>Der Ordner von %1 wurde nicht festgehalten: der Text wird als unbenanntes Dokument wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file on disk has changed since then.</source>
        <translation>Die Datei auf der Festplatte wurde seitdem geändert.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Corvane was stopped during Replace In Files, %1.</source>
        <translation>Corvane wurde während „In Dateien ersetzen“ beendet, %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No file had been changed yet.</source>
        <translation>Noch keine Datei war geändert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These files had been changed:</source>
        <translation>Diese Dateien waren geändert:</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>and %n more, all listed in %1.</source>
        <translation>
            <numerusform>und %n weitere, alle aufgeführt in %1.</numerusform>
            <numerusform>und %n weitere, alle aufgeführt in %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It stopped while it changed %1, which may hold the change or not.</source>
        <translation>Es endete, während es %1 änderte; diese Datei enthält die Änderung vielleicht, vielleicht nicht.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It stopped while it changed these files, which may hold the change or not:</source>
        <translation>Es endete, während es diese Dateien änderte; sie enthalten die Änderung vielleicht, vielleicht nicht:</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decide Later</source>
        <translation>Später entscheiden</translation>
    </message>
    <message>
        <location filename="../editor/shell/uMainLayout.cpp" line="+125"/>
        <source>Application Options</source>
        <translation>Programmoptionen</translation>
    </message>
    <message>
        <location filename="../editor/shell/uMainCheck.cpp" line="+24"/>
        <source>The page check is for HTML documents only.</source>
        <translation>Die Seitenprüfung gibt es nur für HTML-Dokumente.</translation>
    </message>
    <message>
        <location filename="../editor/shell/DocumentTabs.cpp" line="+48"/>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <location filename="../editor/shell/uMainMenus.cpp" line="+23"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New &amp;File</source>
        <translation>&amp;Neue Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open File</source>
        <translation>Datei ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save File</source>
        <translation>Datei &amp;speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close Tab</source>
        <translation>Tab s&amp;chließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File &amp;Browser</source>
        <translation>Dateibro&amp;wser</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;rint Setup...</source>
        <translation>Drucker ein&amp;richten...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Repeat</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find &amp;Last</source>
        <translation>&amp;Vorheriges suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find In Fil&amp;es</source>
        <translation>In &amp;Dateien suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>R&amp;eplace...</source>
        <translation>&amp;Ersetzen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace In File&amp;s</source>
        <translation>In Dateie&amp;n ersetzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Go To...</source>
        <translation>&amp;Gehe zu...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Special Characters</source>
        <translation>&amp;Sonderzeichen</translation>
    </message>
    <message>
        <location filename="../editor/shell/uMainLayout.cpp" line="+20"/>
        <location line="+10"/>
        <location filename="../editor/shell/uMainMenus.cpp" line="+1"/>
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <location filename="../editor/shell/uMainMenus.cpp" line="+2"/>
        <source>Live Preview</source>
        <translation>Live-Vorschau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reload unchanged documents without asking</source>
        <translation>Unveränderte Dokumente ohne Rückfrage neu laden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Documents in &amp;Tabs</source>
        <translation>Dokumente in &amp;Tabs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next Tab</source>
        <translation>&amp;Nächster Tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Previous Tab</source>
        <translation>&amp;Vorheriger Tab</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Meta Tag Generator</source>
        <translation>&amp;Meta-Tag-Generator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RTF To HTML</source>
        <translation>RTF nach HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plaintag</source>
        <translation>Plaintag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Compare Files</source>
        <translation>Dateien &amp;vergleichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check &amp;Page</source>
        <translation>Seite &amp;prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check &amp;Site</source>
        <translation>&amp;Website prüfen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <location filename="../editor/shell/uMainLayout.cpp" line="-48"/>
        <source>File Controls</source>
        <translation>Dateileiste</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+4"/>
        <source>Shortcuts</source>
        <translation>Schnellzugriff</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Basic</source>
        <translation>Grundlagen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Local</source>
        <translation>&amp;Lokal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Snippet</source>
        <translation>&amp;Bausteine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tags</source>
        <translation>&amp;Tags</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Source</source>
        <translation>Quelltext</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview (IE)</source>
        <translation>Vorschau (IE)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview (Internal)</source>
        <translation>Vorschau (intern)</translation>
    </message>
    <message>
        <location filename="../editor/shell/uMainParts.h" line="+8"/>
        <source>Corvane</source>
        <translation>Corvane</translation>
    </message>
    <message>
        <location filename="../editor/pages/WebPartsLoader.cpp" line="+71"/>
        <source>the web engine does not run for the root user. Start Corvane as a normal user to see pages.</source>
        <translation>Die Web-Engine läuft nicht für den Benutzer root. Starten Sie Corvane als normaler Benutzer, um Seiten zu sehen.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Pages cannot be shown: %1</source>
        <translation>Seiten können nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <location filename="../editor/web/PagePrint.cpp" line="-4"/>
        <source>Cannot print the page</source>
        <translation>Die Seite kann nicht gedruckt werden</translation>
    </message>
    <message>
        <location filename="../editor/shell/DocumentTabs.cpp" line="+86"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is open in another tab, with changes not saved. Saving here replaces the file and closes that tab, and its changes are lost. Save here?</source>
        <translation>%1 ist in einem anderen Tab geöffnet, mit nicht gespeicherten Änderungen. Hier zu speichern ersetzt die Datei und schließt jenen Tab, und seine Änderungen gehen verloren. Hier speichern?</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmMeta</name>
    <message>
        <location filename="../editor/aids/uMetaTag.cpp" line="+65"/>
        <source>Meta Tags</source>
        <translation>Meta-Tags</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Simple</source>
        <translation>&amp;Einfach</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Site Description</source>
        <translation>Beschreibung der Website</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keywords</source>
        <translation>Schlüsselwörter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmPlaintag</name>
    <message>
        <location filename="../editor/convert/uTxtConvert.cpp" line="+51"/>
        <source>Plaintag</source>
        <translation>Plaintag</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;Use &lt;P&gt;&lt;/P&gt;</source>
        <translation>&amp;Mit &lt;P&gt;&lt;/P&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U&amp;se &lt;BR&gt;</source>
        <translation>M&amp;it &lt;BR&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Use None</source>
        <translation>&amp;Ohne</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Go</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmRTFConvert</name>
    <message>
        <location filename="../editor/convert/rtf/RtfReader.cpp" line="+22"/>
        <source>Failed to Load Stream</source>
        <translation>Die Datei konnte nicht geladen werden</translation>
    </message>
    <message>
        <location filename="../editor/convert/uRTFConv.cpp" line="+30"/>
        <source>RTF To HTML</source>
        <translation>RTF nach HTML</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Working</source>
        <translation>Wird bearbeitet</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Rich Text Files (*.rtf)</source>
        <translation>RTF-Dateien (*.rtf)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HTML Files (*.html)</source>
        <translation>HTML-Dateien (*.html)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>RTF File</source>
        <translation>RTF-Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HTML File</source>
        <translation>HTML-Datei</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmReplaceInFiles</name>
    <message>
        <location filename="../editor/folders/uReplaceInFiles.cpp" line="+47"/>
        <source>Replace In Files</source>
        <translation>In Dateien ersetzen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Re&amp;place</source>
        <translation>Ersetzen &amp;durch</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do Not Prompt</source>
        <translation>Nicht nachfragen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Regular e&amp;xpression</source>
        <translation>&amp;Regulärer Ausdruck</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The text to find is a regular expression (PCRE2). In the replacement, $1 to $99 and ${name} insert a group, $0 the whole match, $$ a dollar sign; \n, \r\n and \t a line break or a tab.</source>
        <translation>Der gesuchte Text ist ein regulärer Ausdruck (PCRE2). Im Ersatztext fügen $1 bis $99 und ${name} eine Gruppe ein, $0 den ganzen Treffer, $$ ein Dollarzeichen; \n, \r\n und \t einen Zeilenumbruch oder einen Tabulator.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Searching for files....</source>
        <translation>Dateien werden gesucht....</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>replacing “%1” with “%2” in %3 (%4)</source>
        <translation>„%1“ durch „%2“ ersetzen in %3 (%4)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you wish to replace all occurances in (%1)?</source>
        <translation>Möchten Sie alle Vorkommen in (%1) ersetzen?</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>%1 in %2.
The run stopped there: this file and those after it are as they were; the files before it stay replaced.</source>
        <translation>%1 in %2.
Der Lauf endete dort: diese Datei und die folgenden sind unverändert; die Dateien davor bleiben ersetzt.</translation>
    </message>
</context>
<context>
    <name>corvane::complete::AbbreviationExpander</name>
    <message>
        <location filename="../editor/complete/AbbreviationExpander.cpp" line="+65"/>
        <source>Wrap with Abbreviation</source>
        <translation>Mit Abkürzung umschließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbreviation:</source>
        <translation>Abkürzung:</translation>
    </message>
    <message>
        <location filename="../editor/complete/CompletionOptions.cpp" line="+68"/>
        <source>E&amp;xpand Abbreviation</source>
        <translation>Abkürzung e&amp;rweitern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Wrap with Abbreviation...</source>
        <translation>Mit Abkürzung &amp;umschließen...</translation>
    </message>
</context>
<context>
    <name>corvane::foldertext</name>
    <message>
        <location filename="../common/FolderTextReplace.cpp" line="+261"/>
        <source>A match of the regular expression might span more than %L1 bytes</source>
        <translation>Ein Treffer des regulären Ausdrucks könnte mehr als %L1 Bytes umfassen</translation>
    </message>
</context>
<context>
    <name>corvane::markup</name>
    <message>
        <location filename="../editor/markup/MarkupOptions.cpp" line="+108"/>
        <source>&amp;HTML</source>
        <translation>&amp;HTML</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Go to &amp;Matching Tag</source>
        <translation>Zum &amp;passenden Tag</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select &amp;Element</source>
        <translation>&amp;Element auswählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pick C&amp;olour...</source>
        <translation>&amp;Farbe wählen...</translation>
    </message>
</context>
<context>
    <name>corvane::newpage::NewPageDialog</name>
    <message>
        <location filename="../wizards/newpage/NewPageDialog.cpp" line="+16"/>
        <source>New page</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Style sheet:</source>
        <translation>Styles&amp;heet:</translation>
    </message>
</context>
<context>
    <name>corvane::plaintag::TfrmAbout</name>
    <message>
        <location filename="../converter/uAbout.cpp" line="+29"/>
        <source>About - Plaintag</source>
        <translation>Über Plaintag</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Plaintag</source>
        <translation>Plaintag</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © Ferrow - Development</source>
        <translation>Copyright © Ferrow - Development</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turns plain text files into HTML pages. Provided as is, without warranty of any kind.</source>
        <translation>Wandelt reine Textdateien in HTML-Seiten um. Bereitgestellt, wie es ist, ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>corvane::plaintag::TfrmMain</name>
    <message>
        <location filename="../converter/uMain.cpp" line="+57"/>
        <source>Plaintag</source>
        <translation>Plaintag</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>&amp;Use &lt;P&gt;&lt;/P&gt;</source>
        <translation>&amp;Mit &lt;P&gt;&lt;/P&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>U&amp;se &lt;BR&gt;</source>
        <translation>M&amp;it &lt;BR&gt;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Go</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>corvane::printing</name>
    <message>
        <location filename="../editor/pages/PrinterSeams.cpp" line="+71"/>
        <source>There is no default printer currently selected</source>
        <translation>Derzeit ist kein Standarddrucker ausgewählt</translation>
    </message>
</context>
<context>
    <name>corvane::site::ExternalCheck</name>
    <message>
        <location filename="../editor/site/ExternalCheck.cpp" line="+87"/>
        <source>too many redirects</source>
        <translation>zu viele Weiterleitungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>redirected to a less safe address</source>
        <translation>an eine weniger sichere Adresse weitergeleitet</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>no answer within %n seconds</source>
        <translation>
            <numerusform>keine Antwort innerhalb von %n Sekunde</numerusform>
            <numerusform>keine Antwort innerhalb von %n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>corvane::site::SiteFindingsModel</name>
    <message>
        <location filename="../editor/site/SiteFindings.cpp" line="+26"/>
        <source>found</source>
        <translation>gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>only %1 exists: letters differ in case, which a Linux server does not forgive</source>
        <translation>nur %1 existiert: die Groß- und Kleinschreibung weicht ab, was ein Linux-Server nicht verzeiht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no id or name in the file matches the part after #</source>
        <translation>keine id und kein name in der Datei passt zum Teil nach #</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the folder holds no index page</source>
        <translation>der Ordner enthält keine Indexseite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>leads out of the site&apos;s folder</source>
        <translation>führt aus dem Ordner der Website hinaus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an absolute file: address, which works on this computer only</source>
        <translation>eine absolute file:-Adresse, die nur auf diesem Computer funktioniert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>external address, not checked</source>
        <translation>externe Adresse, nicht geprüft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot be read: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>… and %1 more findings not listed</source>
        <translation>… und %1 weitere, nicht aufgeführte Befunde</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>external address, broken: %1</source>
        <translation>externe Adresse, defekt: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>external address, answers: %1</source>
        <translation>externe Adresse, antwortet: %1</translation>
    </message>
</context>
<context>
    <name>plaintag</name>
    <message>
        <location filename="../converter/Batch.cpp" line="+24"/>
        <source>plaintag: the converter window needs a display; &quot;plaintag --batch FILE...&quot; converts without one.
</source>
        <translation>plaintag: Das Fenster zum Umwandeln braucht eine grafische Anzeige; „plaintag --batch DATEI...“ wandelt ohne sie um.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Usage: plaintag [FILE]
       plaintag --batch FILE...
       plaintag --help | --version

Turns plain text files into HTML pages.

  plaintag               opens the converter window.
  plaintag FILE          converts FILE to the same name with the extension
                         &quot;.html&quot;, titled by the file&apos;s name, and ends; a
                         failure is shown and the window stays open.
  plaintag --batch FILE...
                         converts each FILE the same way without a window or
                         display, one after another. Every argument after
                         --batch is a file name. The options stored by the
                         window are used: the &lt;P&gt; and &lt;BR&gt; boxes, header and
                         footer files; colours are the defaults. An output
                         page is only replaced once its file is fully
                         converted. Errors go to standard error; the other
                         files are still converted.
  plaintag --help        shows this text; --version shows the version.
  plaintag -- FILE       takes FILE as a file name even when it starts
                         with &quot;-&quot;.

Exit status: 0 when every file was converted, 1 when any file failed,
2 when the command line is not understood.
</source>
        <translation>Aufruf: plaintag [DATEI]
       plaintag --batch DATEI...
       plaintag --help | --version

Wandelt reine Textdateien in HTML-Seiten um.

  plaintag               öffnet das Fenster zum Umwandeln.
  plaintag DATEI         wandelt DATEI in eine Datei gleichen Namens mit der
                         Endung „.html“ um, mit dem Dateinamen als Titel, und
                         endet; ein Fehler wird im offenen Fenster gezeigt.
  plaintag --batch DATEI...
                         wandelt jede DATEI ebenso um, ohne Fenster und ohne
                         Anzeige, eine nach der anderen. Jedes Argument nach
                         --batch ist ein Dateiname. Es gelten die im Fenster
                         gespeicherten Optionen: die Felder &lt;P&gt; und &lt;BR&gt;,
                         Kopf- und Fußzeilendateien; Farben wie voreingestellt.
                         Eine Ausgabeseite wird erst ersetzt, wenn ihre Datei
                         ganz umgewandelt ist. Fehler gehen in die Standard-
                         fehlerausgabe; die übrigen Dateien werden umgewandelt.
  plaintag --help        zeigt diesen Text; --version zeigt die Version.
  plaintag -- DATEI      nimmt DATEI als Dateinamen, auch wenn er mit „-“
                         beginnt.

Rückgabewert: 0, wenn jede Datei umgewandelt wurde, 1, wenn eine Datei
fehlschlug, 2, wenn die Befehlszeile nicht verstanden wird.
</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>plaintag: Out of memory converting %1</source>
        <translation>plaintag: Nicht genügend Arbeitsspeicher beim Umwandeln von %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>plaintag: --batch needs at least one FILE</source>
        <translation>plaintag: --batch braucht mindestens eine DATEI</translation>
    </message>
</context>
</TS>
