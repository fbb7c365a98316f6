<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>NewPageWizard</name>
    <message>
        <location filename="../wizards/newpage/NewPage.cpp" line="+19"/>
        <source>New page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+77"/>
        <source>HTML pages (*.html *.htm);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane</name>
    <message>
        <location filename="../common/Errors.cpp" line="+15"/>
        <source>Cannot open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot create file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../widgets/ErrorDisplay.cpp" line="+28"/>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::FormSettingsStore</name>
    <message>
        <location filename="../widgets/FormSettingsStore.cpp" line="+239"/>
        <source>Cannot write the settings file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The settings file %1 is damaged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::TConfirmReplaceDialog</name>
    <message>
        <location filename="../editor/search/dlgConfirmReplace.cpp" line="+14"/>
        <source>Confirm replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes to &amp;all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/search/EditorSearch.cpp" line="+572"/>
        <source>Replace this occurence of &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::TFileListBox</name>
    <message>
        <location filename="../editor/aids/FileListBox.cpp" line="+23"/>
        <source>Cannot open folder %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::TShortcutBars</name>
    <message>
        <location filename="../editor/aids/ShortcutBars.cpp" line="+60"/>
        <source>An important configuration file is missing please reinstall Corvane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::TSnippetPanel</name>
    <message>
        <location filename="../editor/aids/SnippetPanel.cpp" line="+34"/>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DHTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inserts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wizards</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::TTextReplaceDialog</name>
    <message>
        <location filename="../editor/search/dlgReplaceText.cpp" line="+32"/>
        <source>Replace text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Replace with:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::TTextSearchDialog</name>
    <message>
        <location filename="../editor/search/dlgSearchText.cpp" line="+48"/>
        <source>Search Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Search for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>C&amp;ase sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Whole words only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search from &amp;caret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Selected text only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::TextToHtmlForm</name>
    <message>
        <location filename="../widgets/TextToHtmlForm.cpp" line="+18"/>
        <source>Text Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML Files (*.html *.htm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>&amp;Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;BG Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F&amp;orecolor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;VLink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;HLink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heade&amp;r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Footer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Output File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::TfrmChar</name>
    <message>
        <location filename="../editor/aids/uChars.cpp" line="+27"/>
        <source>Special Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::TfrmGoto</name>
    <message>
        <location filename="../editor/search/uGotoLine.cpp" line="+59"/>
        <source>Go To Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line &amp;Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::TfrmMeta</name>
    <message>
        <location filename="../editor/aids/uMetaTag.cpp" line="+64"/>
        <source>Meta Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Simple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Site Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::TfrmPlaintag</name>
    <message>
        <location filename="../editor/convert/uTxtConvert.cpp" line="+50"/>
        <source>Plaintag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;Use &lt;P&gt;&lt;/P&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U&amp;se &lt;BR&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Use None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::TfrmRTFConvert</name>
    <message>
        <location filename="../editor/convert/RtfReader.cpp" line="+19"/>
        <source>Failed to Load Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/convert/uRTFConv.cpp" line="+29"/>
        <source>RTF To HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Rich Text Files (*.rtf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HTML Files (*.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>RTF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HTML File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::newpage::NewPageDialog</name>
    <message>
        <location filename="../wizards/newpage/NewPageDialog.cpp" line="+16"/>
        <source>New page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Style sheet:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::plaintag::TfrmAbout</name>
    <message>
        <location filename="../converter/uAbout.cpp" line="+28"/>
        <source>About - Plaintag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Plaintag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © Ferrow - Development</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turns plain text files into HTML pages. Provided as is, without warranty of any kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::plaintag::TfrmMain</name>
    <message>
        <location filename="../converter/uMain.cpp" line="+42"/>
        <source>Plaintag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>&amp;Use &lt;P&gt;&lt;/P&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>U&amp;se &lt;BR&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plaintag</name>
    <message>
        <location filename="../converter/Batch.cpp" line="+34"/>
        <source>plaintag: the converter window needs a display; &quot;plaintag --batch FILE...&quot; converts without one.
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>plaintag: Out of memory converting %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>plaintag: --batch needs at least one FILE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
