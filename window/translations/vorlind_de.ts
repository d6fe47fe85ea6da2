<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AnalysedPart</name>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>lines %1-%2</source>
        <translation>Zeilen %1–%2</translation>
    </message>
    <message>
        <source>the selection, %1</source>
        <translation>die Auswahl, %1</translation>
    </message>
    <message>
        <source>column %1, %2</source>
        <translation>Spalte %1, %2</translation>
    </message>
    <message>
        <source>column %1 (%2), %3</source>
        <translation>Spalte %1 (%2), %3</translation>
    </message>
</context>
<context>
    <name>ColumnsTexts</name>
    <message>
        <source>No.</source>
        <comment>the column&apos;s number</comment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>MAD</source>
        <translation>MAD</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Chi-Quadrat</translation>
    </message>
    <message>
        <source>Chi-square p</source>
        <translation>Chi-Quadrat p</translation>
    </message>
    <message>
        <source>Kolmogorov-Smirnov</source>
        <translation>Kolmogorov-Smirnov</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>Column %1, %2: %3</source>
        <translation>Spalte %1, %2: %3</translation>
    </message>
    <message>
        <source>No numbers found</source>
        <translation>Keine Zahlen gefunden</translation>
    </message>
    <message numerus="yes">
        <source>Leading digits of every column against the logarithmic law: %n columns</source>
        <translation>
            <numerusform>Führende Ziffern jeder Spalte gegen das logarithmische Gesetz: %n Spalte</numerusform>
            <numerusform>Führende Ziffern jeder Spalte gegen das logarithmische Gesetz: %n Spalten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DigitTestWording</name>
    <message>
        <source>First Digit</source>
        <translation>Erste Ziffer</translation>
    </message>
    <message>
        <source>Second Digit</source>
        <translation>Zweite Ziffer</translation>
    </message>
    <message>
        <source>First Two Digits</source>
        <translation>Erste zwei Ziffern</translation>
    </message>
    <message>
        <source>First Three Digits</source>
        <translation>Erste drei Ziffern</translation>
    </message>
    <message>
        <source>Last Two Digits</source>
        <translation>Letzte zwei Ziffern</translation>
    </message>
    <message>
        <source>F&amp;irst Digit</source>
        <translation>E&amp;rste Ziffer</translation>
    </message>
    <message>
        <source>&amp;Second Digit</source>
        <translation>&amp;Zweite Ziffer</translation>
    </message>
    <message>
        <source>First &amp;Two Digits</source>
        <translation>Erste z&amp;wei Ziffern</translation>
    </message>
    <message>
        <source>First T&amp;hree Digits</source>
        <translation>Erste &amp;drei Ziffern</translation>
    </message>
    <message>
        <source>&amp;Last Two Digits</source>
        <translation>&amp;Letzte zwei Ziffern</translation>
    </message>
    <message>
        <source>leading with %1</source>
        <translation>mit führender Ziffer %1</translation>
    </message>
    <message>
        <source>with second digit %1</source>
        <translation>mit zweiter Ziffer %1</translation>
    </message>
    <message>
        <source>with first two digits %1</source>
        <translation>mit den ersten zwei Ziffern %1</translation>
    </message>
    <message>
        <source>with first three digits %1</source>
        <translation>mit den ersten drei Ziffern %1</translation>
    </message>
    <message>
        <source>with last two digits %1</source>
        <translation>mit den letzten zwei Ziffern %1</translation>
    </message>
    <message>
        <source>%1 Values Analysed (%2)</source>
        <translation>%1 Werte ausgewertet (%2)</translation>
    </message>
    <message>
        <source>consistent with the law</source>
        <translation>mit dem Gesetz vereinbar</translation>
    </message>
    <message>
        <source>departs from the law</source>
        <translation>weicht vom Gesetz ab</translation>
    </message>
    <message>
        <source>p &lt; %1</source>
        <translation>p &lt; %1</translation>
    </message>
    <message>
        <source>p = %1</source>
        <translation>p = %1</translation>
    </message>
    <message>
        <source>%1 values analysed</source>
        <translation>%1 Werte ausgewertet</translation>
    </message>
    <message>
        <source>MAD %1: %2</source>
        <translation>MAD %1: %2</translation>
    </message>
    <message>
        <source>MAD %1: no conformity limits are published for this test</source>
        <translation>MAD %1: für diesen Test sind keine Konformitätsgrenzen veröffentlicht</translation>
    </message>
    <message>
        <source>Chi-square %1 (%2 degrees of freedom), %3: %4</source>
        <translation>Chi-Quadrat %1 (%2 Freiheitsgrade), %3: %4</translation>
    </message>
    <message>
        <source>Kolmogorov-Smirnov %1 against %2 at 5 %: %3</source>
        <translation>Kolmogorow-Smirnow %1 gegenüber %2 bei 5&#xa0;%: %3</translation>
    </message>
    <message>
        <source>Caution: fewer than %1 values, so the verdict is weak.</source>
        <translation>Vorsicht: weniger als %1 Werte, das Urteil ist daher schwach.</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Actual %</source>
        <translation>Tatsächlich&#xa0;%</translation>
    </message>
    <message>
        <source>Expected %</source>
        <translation>Erwartet&#xa0;%</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Share %</source>
        <translation>Anteil&#xa0;%</translation>
    </message>
</context>
<context>
    <name>FileOpening</name>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>Cannot read %1: there is no such file.</source>
        <translation>%1 kann nicht gelesen werden: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a folder, not a file.</source>
        <translation>%1 kann nicht gelesen werden: Das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>Cannot read %1: permission denied.</source>
        <translation>%1 kann nicht gelesen werden: Zugriff verweigert.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a text file (it holds NUL bytes).</source>
        <translation>%1 kann nicht gelesen werden: Das ist keine Textdatei (sie enthält NUL-Bytes).</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than the memory can hold.</source>
        <translation>%1 kann nicht gelesen werden: Die Datei ist größer, als der Speicher fassen kann.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>FitWording</name>
    <message>
        <source>%1 %</source>
        <comment>a percentage</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>p &lt; %1</source>
        <translation>p &lt; %1</translation>
    </message>
    <message>
        <source>p = %1</source>
        <translation>p = %1</translation>
    </message>
    <message>
        <source>close conformity</source>
        <translation>enge Übereinstimmung</translation>
    </message>
    <message>
        <source>acceptable conformity</source>
        <translation>akzeptable Übereinstimmung</translation>
    </message>
    <message>
        <source>marginally acceptable conformity</source>
        <translation>gerade noch akzeptable Übereinstimmung</translation>
    </message>
    <message>
        <source>nonconformity</source>
        <translation>keine Übereinstimmung</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Ziffer %1</translation>
    </message>
    <message>
        <source>%1 of %2 values</source>
        <translation>%1 von %2 Werten</translation>
    </message>
    <message>
        <source>Actual %1, expected %2</source>
        <translation>Tatsächlich %1, erwartet %2</translation>
    </message>
    <message>
        <source>Expected count %1</source>
        <translation>Erwartete Anzahl %1</translation>
    </message>
    <message>
        <source>z = %1</source>
        <translation>z = %1</translation>
    </message>
    <message>
        <source> (above expected)</source>
        <translation> (über dem Erwarteten)</translation>
    </message>
    <message>
        <source> (below expected)</source>
        <translation> (unter dem Erwarteten)</translation>
    </message>
    <message>
        <source>  (stands out: |z| &gt; %1)</source>
        <translation>  (auffällig: |z| &gt; %1)</translation>
    </message>
    <message>
        <source>consistent with the law</source>
        <translation>mit dem Gesetz vereinbar</translation>
    </message>
    <message>
        <source>departs from the law</source>
        <translation>weicht vom Gesetz ab</translation>
    </message>
    <message>
        <source>%1 values analysed</source>
        <translation>%1 Werte ausgewertet</translation>
    </message>
    <message>
        <source>MAD %1: %2</source>
        <translation>MAD %1: %2</translation>
    </message>
    <message>
        <source>Chi-square %1 (8 degrees of freedom), %2: %3</source>
        <translation>Chi-Quadrat %1 (8 Freiheitsgrade), %2: %3</translation>
    </message>
    <message>
        <source>Kolmogorov-Smirnov %1 against %2 at 5 %: %3</source>
        <translation>Kolmogorow-Smirnow %1 gegenüber %2 bei 5&#xa0;%: %3</translation>
    </message>
    <message>
        <source>Caution: fewer than %1 values, so the verdict is weak.</source>
        <translation>Vorsicht: weniger als %1 Werte, das Urteil ist daher schwach.</translation>
    </message>
    <message>
        <source>Digit</source>
        <translation>Ziffer</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Actual ‰</source>
        <translation>Tatsächlich&#xa0;‰</translation>
    </message>
    <message>
        <source>Expected ‰</source>
        <translation>Erwartet&#xa0;‰</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Vorlind %1 report, %2</source>
        <translation>Vorlind-%1-Bericht, %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>pasted text</source>
        <translation>eingefügter Text</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, Spalte %2</translation>
    </message>
    <message>
        <source>%1, the selection&apos;s line %2</source>
        <translation>%1, Zeile %2 der Auswahl</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>%1, the selection&apos;s lines %2 to %3</source>
        <translation>%1, Zeilen %2 bis %3 der Auswahl</translation>
    </message>
    <message>
        <source>%1, lines %2 to %3</source>
        <translation>%1, Zeilen %2 bis %3</translation>
    </message>
    <message>
        <source>Analysed: %1</source>
        <translation>Ausgewertet: %1</translation>
    </message>
</context>
<context>
    <name>vorlind::BinChart</name>
    <message>
        <source>%1 %</source>
        <comment>a percentage</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 of %2 values</source>
        <translation>%1 von %2 Werten</translation>
    </message>
    <message>
        <source>Actual %1, expected %2</source>
        <translation>Tatsächlich %1, erwartet %2</translation>
    </message>
    <message>
        <source>Expected count %1</source>
        <translation>Erwartete Anzahl %1</translation>
    </message>
    <message>
        <source>z = %1</source>
        <translation>z = %1</translation>
    </message>
    <message>
        <source>Stands out from what was expected</source>
        <translation>Weicht auffällig vom Erwarteten ab</translation>
    </message>
    <message>
        <source>%1: actual %2, expected %3, %4 of %5 values, z = %6</source>
        <translation>%1: tatsächlich %2, erwartet %3, %4 von %5 Werten, z = %6</translation>
    </message>
    <message>
        <source>, stands out</source>
        <translation>, auffällig</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Ist</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Copy Chart</source>
        <translation>Diagramm kopieren</translation>
    </message>
    <message>
        <source>Save Chart As...</source>
        <translation>Diagramm speichern unter...</translation>
    </message>
</context>
<context>
    <name>vorlind::BinFinder</name>
    <message>
        <source>Finding the numbers...</source>
        <translation>Die Zahlen werden gesucht...</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>geschrieben als %1</translation>
    </message>
    <message>
        <source>no number %1 in the text as it is now</source>
        <translation>keine Zahl %1 im Text, wie er jetzt ist</translation>
    </message>
    <message>
        <source>number %1 of %2 %3</source>
        <translation>Zahl %1 von %2 %3</translation>
    </message>
    <message>
        <source>, wrapped to the top</source>
        <translation>, wieder von oben</translation>
    </message>
    <message>
        <source>, wrapped to the bottom</source>
        <translation>, wieder von unten</translation>
    </message>
</context>
<context>
    <name>vorlind::BinTableModel</name>
    <message>
        <source>stands out</source>
        <translation>fällt auf</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Actual %</source>
        <translation>Tatsächlich&#xa0;%</translation>
    </message>
    <message>
        <source>Expected %</source>
        <translation>Erwartet&#xa0;%</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Auffällig</translation>
    </message>
</context>
<context>
    <name>vorlind::ChartDetails</name>
    <message>
        <source>digit %1, expected %2</source>
        <translation>Ziffer %1, erwartet %2</translation>
    </message>
    <message>
        <source>digit %1, actual %2</source>
        <translation>Ziffer %1, tatsächlich %2</translation>
    </message>
    <message>
        <source>digit %1: actual %2, expected %3, %4 of %5 values, z = %6</source>
        <translation>Ziffer %1: tatsächlich %2, erwartet %3, %4 von %5 Werten, z = %6</translation>
    </message>
    <message>
        <source>%1. %2, fewer than 300 values</source>
        <translation>%1. %2, weniger als 300 Werte</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>chart copied</source>
        <translation>Diagramm kopiert</translation>
    </message>
    <message>
        <source>table copied</source>
        <translation>Tabelle kopiert</translation>
    </message>
    <message>
        <source>chart and table copied</source>
        <translation>Diagramm und Tabelle kopiert</translation>
    </message>
    <message>
        <source>Copy Chart</source>
        <translation>Diagramm kopieren</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>report copied</source>
        <translation>Bericht kopiert</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Bericht kopieren</translation>
    </message>
</context>
<context>
    <name>vorlind::ChartSaving</name>
    <message>
        <source>chart saved</source>
        <translation>Diagramm gespeichert</translation>
    </message>
    <message>
        <source>table saved</source>
        <translation>Tabelle gespeichert</translation>
    </message>
    <message>
        <source>report saved</source>
        <translation>Bericht gespeichert</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Tabelle speichern unter</translation>
    </message>
    <message>
        <source>table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>Save Report As</source>
        <translation>Bericht speichern unter</translation>
    </message>
    <message>
        <source>report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Reiner Text (*.txt)</translation>
    </message>
    <message>
        <source>Save Chart As...</source>
        <translation>Diagramm speichern unter...</translation>
    </message>
    <message>
        <source>Save Table As...</source>
        <translation>Tabelle speichern unter...</translation>
    </message>
    <message>
        <source>Save Report As...</source>
        <translation>Bericht speichern unter...</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>%1 kann nicht gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>vorlind::ColumnsModel</name>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>no numbers</source>
        <translation>keine Zahlen</translation>
    </message>
    <message>
        <source>weak</source>
        <comment>the verdict on a column of fewer than 300 values</comment>
        <translation>schwach</translation>
    </message>
    <message>
        <source>consistent</source>
        <translation>vereinbar</translation>
    </message>
    <message>
        <source>departs</source>
        <translation>weicht ab</translation>
    </message>
    <message>
        <source>&lt; %1</source>
        <translation>&lt; %1</translation>
    </message>
    <message>
        <source>weak</source>
        <comment>fewer than 300 values</comment>
        <translation>schwach</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Actual shares, digits 1 to 9: %1</source>
        <translation>Tatsächliche Anteile, Ziffern 1 bis 9: %1</translation>
    </message>
    <message>
        <source>No.</source>
        <comment>the column&apos;s number</comment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>MAD</source>
        <translation>MAD</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Chi-square p</source>
        <translation>Chi-Quadrat p</translation>
    </message>
    <message>
        <source>Kolmogorov-Smirnov</source>
        <translation>Kolmogorov-Smirnov</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>Weak</source>
        <comment>the header of the mark on columns of fewer than 300 values</comment>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>Anteile</translation>
    </message>
</context>
<context>
    <name>vorlind::ColumnsWindow</name>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>The text has changed since: this table is of the text before. Press F5 to analyse it again.</source>
        <translation>Der Text hat sich seither geändert: Diese Tabelle gilt für den Text davor. F5 analysiert ihn erneut.</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>Save Table As...</source>
        <translation>Tabelle speichern unter...</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Bericht kopieren</translation>
    </message>
    <message>
        <source>Save Report As...</source>
        <translation>Bericht speichern unter...</translation>
    </message>
    <message>
        <source>Analyse Again</source>
        <translation>Erneut analysieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No columns: the text has no tab-separated cells</source>
        <translation>Keine Spalten: Der Text hat keine durch Tabulatoren getrennten Zellen</translation>
    </message>
    <message>
        <source>Analysing every column...</source>
        <translation>Jede Spalte wird analysiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>table copied</source>
        <translation>Tabelle kopiert</translation>
    </message>
    <message>
        <source>report copied</source>
        <translation>Bericht kopiert</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Tabelle speichern unter</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>spalten</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>table saved</source>
        <translation>Tabelle gespeichert</translation>
    </message>
    <message>
        <source>Save Report As</source>
        <translation>Bericht speichern unter</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Reiner Text (*.txt)</translation>
    </message>
    <message>
        <source>report saved</source>
        <translation>Bericht gespeichert</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>%1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n columns, the worst first when sorted by MAD. Enter or a double-click analyses a column in the main window.</source>
        <translation>
            <numerusform>%n Spalte, nach MAD sortiert die schlechteste zuerst. Eingabe oder ein Doppelklick analysiert eine Spalte im Hauptfenster.</numerusform>
            <numerusform>%n Spalten, nach MAD sortiert die schlechteste zuerst. Eingabe oder ein Doppelklick analysiert eine Spalte im Hauptfenster.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns analysed</source>
        <translation>
            <numerusform>%n Spalte analysiert</numerusform>
            <numerusform>%n Spalten analysiert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorlind::DigitTests</name>
    <message>
        <source>Digit Tests...</source>
        <translation>Zifferntests...</translation>
    </message>
</context>
<context>
    <name>vorlind::DigitTestsWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Digit Tests</source>
        <translation>Zifferntests</translation>
    </message>
    <message>
        <source>&amp;Duplicated Numbers</source>
        <translation>&amp;Mehrfache Zahlen</translation>
    </message>
    <message>
        <source>Nothing analysed yet: press Go in the main window.</source>
        <translation>Noch nichts ausgewertet: im Hauptfenster auf Auswerten drücken.</translation>
    </message>
    <message>
        <source>Analysed: the whole text</source>
        <translation>Ausgewertet: der ganze Text</translation>
    </message>
    <message>
        <source>Analysed: %1</source>
        <translation>Ausgewertet: %1</translation>
    </message>
    <message>
        <source>Counting the digit tests...</source>
        <translation>Die Zifferntests werden gezählt...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Duplicated Numbers: %1</source>
        <translation>Mehrfache Zahlen: %1</translation>
    </message>
    <message>
        <source>Copy Chart</source>
        <translation>Diagramm kopieren</translation>
    </message>
    <message>
        <source>Save Chart As...</source>
        <translation>Diagramm speichern unter...</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Bericht kopieren</translation>
    </message>
    <message>
        <source>Save Table As...</source>
        <translation>Tabelle speichern unter...</translation>
    </message>
    <message>
        <source>Save Report As...</source>
        <translation>Bericht speichern unter...</translation>
    </message>
    <message>
        <source>Find Numbers %1 in the Text</source>
        <translation>Zahlen %1 im Text finden</translation>
    </message>
    <message>
        <source>Copy Numbers %1</source>
        <translation>Zahlen %1 kopieren</translation>
    </message>
    <message>
        <source>numbers %1 copied</source>
        <translation>Zahlen %1 kopiert</translation>
    </message>
    <message>
        <source>Find %1 in the Text</source>
        <translation>%1 im Text finden</translation>
    </message>
    <message>
        <source>Copy Each %1</source>
        <translation>Jede %1 kopieren</translation>
    </message>
    <message>
        <source>each %1 copied</source>
        <translation>jede %1 kopiert</translation>
    </message>
    <message>
        <source>table copied</source>
        <translation>Tabelle kopiert</translation>
    </message>
    <message>
        <source>report copied</source>
        <translation>Bericht kopiert</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>chart saved</source>
        <translation>Diagramm gespeichert</translation>
    </message>
    <message>
        <source>table saved</source>
        <translation>Tabelle gespeichert</translation>
    </message>
    <message>
        <source>report saved</source>
        <translation>Bericht gespeichert</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Tabelle speichern unter</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>Save Report As</source>
        <translation>Bericht speichern unter</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
</context>
<context>
    <name>vorlind::DuplicatesModel</name>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Share %</source>
        <translation>Anteil&#xa0;%</translation>
    </message>
</context>
<context>
    <name>vorlind::DuplicatesPage</name>
    <message>
        <source>Duplicated Numbers</source>
        <translation>Mehrfache Zahlen</translation>
    </message>
    <message>
        <source>%1 numbers written more than once, among %2 numbers</source>
        <translation>%1 Zahlen mehr als einmal geschrieben, unter %2 Zahlen</translation>
    </message>
</context>
<context>
    <name>vorlind::FileOpener</name>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1 wird geöffnet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Text and comma-separated files (*.txt *.csv *.tsv *.tab *.text *.log)</source>
        <translation>Text- und kommagetrennte Dateien (*.txt *.csv *.tsv *.tab *.text *.log)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>Tab-separated values (*.tsv *.tab)</source>
        <translation>Tabulatorgetrennte Werte (*.tsv *.tab)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
</context>
<context>
    <name>vorlind::Form1</name>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Auswerten</translation>
    </message>
    <message>
        <source>Vorlind - leading digits against the logarithmic law</source>
        <translation>Vorlind – führende Ziffern und das logarithmische Gesetz</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Ist</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Text for analysis:</source>
        <translation>Text zur Auswertung:</translation>
    </message>
    <message>
        <source>No numbers found</source>
        <translation>Keine Zahlen gefunden</translation>
    </message>
    <message>
        <source>%1 Values Analysed</source>
        <translation>%1 Werte ausgewertet</translation>
    </message>
    <message>
        <source>Analyse Selection</source>
        <translation>Auswahl auswerten</translation>
    </message>
    <message>
        <source>Paste as Table</source>
        <translation>Als Tabelle einfügen</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>&amp;Datei öffnen...</translation>
    </message>
    <message>
        <source>Select text or a column first</source>
        <translation>Zuerst Text oder eine Spalte auswählen</translation>
    </message>
    <message>
        <source>Nothing analysed yet</source>
        <translation>Noch nichts analysiert</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Analysed: %1</source>
        <translation>Ausgewertet: %1</translation>
    </message>
    <message>
        <source>Commas here join digits of comma-separated cells: Paste as Table (%1) or opening the file as .csv reads them apart.</source>
        <translation>Kommas verbinden hier Ziffern aus kommagetrennten Zellen: „Als Tabelle einfügen“ (%1) oder das Öffnen der Datei als .csv liest sie getrennt.</translation>
    </message>
    <message>
        <source>About Vorlind</source>
        <translation>Über Vorlind</translation>
    </message>
    <message>
        <source>Analyse Every Column</source>
        <translation>Jede Spalte analysieren</translation>
    </message>
</context>
<context>
    <name>vorlind::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Keys and figures</source>
        <translation>Tasten und Kennzahlen</translation>
    </message>
    <message>
        <source>Vorlind %1</source>
        <translation>Vorlind %1</translation>
    </message>
    <message>
        <source>Paste text and press Go: every number&apos;s first digit other than zero is counted, and the chart sets how often each digit 1 to 9 leads beside the share the logarithmic first-digit law expects.</source>
        <translation>Text einfügen und „Auswerten“ drücken: Von jeder Zahl wird die erste Ziffer außer Null gezählt, und das Diagramm zeigt, wie oft jede Ziffer von 1 bis 9 vorn steht, neben dem Anteil, den das logarithmische Gesetz der ersten Ziffer erwartet.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>%1: analyse the whole text</source>
        <translation>%1: den ganzen Text auswerten</translation>
    </message>
    <message>
        <source>%1: empty the text box</source>
        <translation>%1: das Textfeld leeren</translation>
    </message>
    <message>
        <source>Analyse the selection or the selected column only</source>
        <translation>Nur die Auswahl oder die gewählte Spalte auswerten</translation>
    </message>
    <message>
        <source>Select the column of the cell at the cursor</source>
        <translation>Die Spalte der Zelle am Cursor auswählen</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Eine Datei öffnen</translation>
    </message>
    <message>
        <source>Paste as Table: the clipboard&apos;s text read as comma-separated cells</source>
        <translation>Als Tabelle einfügen: den Text der Zwischenablage als kommagetrennte Zellen lesen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Find the next number leading with that digit</source>
        <translation>Die nächste Zahl finden, die mit dieser Ziffer beginnt</translation>
    </message>
    <message>
        <source>The next or the previous number leading with the digit found</source>
        <translation>Die nächste oder vorige Zahl mit der gefundenen Ziffer vorn</translation>
    </message>
    <message>
        <source>On to the chart, once it is drawn</source>
        <translation>Weiter zum Diagramm, sobald es gezeichnet ist</translation>
    </message>
    <message>
        <source>Left, Right, Home, End</source>
        <translation>Links, Rechts, Pos1, Ende</translation>
    </message>
    <message>
        <source>On the chart: from digit to digit</source>
        <translation>Im Diagramm: von Ziffer zu Ziffer</translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation>Eingabe, Leertaste</translation>
    </message>
    <message>
        <source>On the chart: find the digit&apos;s first number</source>
        <translation>Im Diagramm: die erste Zahl der Ziffer finden</translation>
    </message>
    <message>
        <source>Menu key</source>
        <translation>Menütaste</translation>
    </message>
    <message>
        <source>The chart&apos;s menu</source>
        <translation>Das Menü des Diagramms</translation>
    </message>
    <message>
        <source>Copy the chart as a picture and its figures as a table</source>
        <translation>Das Diagramm als Bild und seine Zahlen als Tabelle kopieren</translation>
    </message>
    <message>
        <source>Save the chart, the table or the report</source>
        <translation>Das Diagramm, die Tabelle oder den Bericht speichern</translation>
    </message>
    <message>
        <source>Zoom in, zoom out, the desktop&apos;s size</source>
        <translation>Vergrößern, verkleinern, die Größe des Desktops</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Diese Hilfe</translation>
    </message>
    <message>
        <source>What the figures mean</source>
        <translation>Was die Kennzahlen bedeuten</translation>
    </message>
    <message>
        <source>Actual: the share of the values that lead with the digit. Expected: the share the law expects, log10(1 + 1/d), 30.1 % for 1 down to 4.6 % for 9.</source>
        <translation>Tatsächlich: der Anteil der Werte, die mit der Ziffer beginnen. Erwartet: der Anteil, den das Gesetz erwartet, log10(1 + 1/d), von 30,1 % für die 1 bis 4,6 % für die 9.</translation>
    </message>
    <message>
        <source>z: how many standard errors the digit&apos;s count lies from the expected count; beyond 1.96 either way it is marked, a gap that chance alone gives one time in twenty.</source>
        <translation>z: wie viele Standardfehler die Anzahl der Ziffer von der erwarteten Anzahl entfernt liegt; jenseits von 1,96 in beide Richtungen wird sie markiert, eine Abweichung, die der Zufall allein einmal in zwanzig Fällen ergibt.</translation>
    </message>
    <message>
        <source>MAD, the mean absolute deviation of the nine shares: up to 0.006 close conformity, up to 0.012 acceptable, up to 0.015 marginal, above that nonconformity.</source>
        <translation>MAD, die mittlere absolute Abweichung der neun Anteile: bis 0,006 enge Übereinstimmung, bis 0,012 akzeptabel, bis 0,015 grenzwertig, darüber keine Übereinstimmung.</translation>
    </message>
    <message>
        <source>Chi-square with 8 degrees of freedom, and its p: how likely a difference this large is if the numbers follow the law. A small p says they do not.</source>
        <translation>Chi-Quadrat mit 8 Freiheitsgraden und sein p: wie wahrscheinlich eine so große Abweichung ist, wenn die Zahlen dem Gesetz folgen. Ein kleines p sagt, dass sie es nicht tun.</translation>
    </message>
    <message>
        <source>Kolmogorov-Smirnov: the largest gap between the running totals of the actual and expected shares, against its 5 % critical value 1.36 / sqrt(N).</source>
        <translation>Kolmogorow-Smirnow: die größte Lücke zwischen den laufenden Summen der tatsächlichen und erwarteten Anteile, gegen ihren kritischen Wert 1,36 / sqrt(N) bei 5 %.</translation>
    </message>
    <message>
        <source>With fewer than 300 values every verdict is weak: the chart says so.</source>
        <translation>Mit weniger als 300 Werten ist jedes Urteil schwach: Das Diagramm sagt es.</translation>
    </message>
</context>
<context>
    <name>vorlind::NumberFinder</name>
    <message>
        <source>Click to find these numbers in the text</source>
        <translation>Klicken, um diese Zahlen im Text zu finden</translation>
    </message>
    <message>
        <source>no number leads with %1 in the text as it is now (the text has changed since the chart was drawn)</source>
        <translation>keine Zahl beginnt mit %1 im Text, wie er jetzt ist (der Text wurde geändert, seit das Diagramm gezeichnet wurde)</translation>
    </message>
    <message>
        <source>no number leads with %1</source>
        <translation>keine Zahl beginnt mit %1</translation>
    </message>
    <message>
        <source>number %1 of %2 leading with %3</source>
        <translation>Zahl %1 von %2, die mit %3 beginnen</translation>
    </message>
    <message>
        <source> (the text has changed since the chart was drawn, which counted %1)</source>
        <translation> (der Text wurde geändert, seit das Diagramm gezeichnet wurde, das %1 zählte)</translation>
    </message>
    <message>
        <source>, wrapped to the top</source>
        <translation>, wieder von oben</translation>
    </message>
    <message>
        <source>, wrapped to the bottom</source>
        <translation>, wieder von unten</translation>
    </message>
    <message>
        <source>Find Numbers Leading with %1</source>
        <translation>Zahlen finden, die mit %1 beginnen</translation>
    </message>
    <message>
        <source>Copy Numbers Leading with %1</source>
        <translation>Zahlen kopieren, die mit %1 beginnen</translation>
    </message>
</context>
<context>
    <name>vorlind::textbox::TextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Select &amp;Column</source>
        <translation>&amp;Spalte auswählen</translation>
    </message>
    <message numerus="yes">
        <source>Column %1 selected: %n cell(s)</source>
        <translation>
            <numerusform>Spalte %1 ausgewählt: %n Zelle</numerusform>
            <numerusform>Spalte %1 ausgewählt: %n Zellen</numerusform>
        </translation>
    </message>
    <message>
        <source>No column selected: the line has no tab</source>
        <translation>Keine Spalte ausgewählt: Die Zeile enthält keinen Tabulator</translation>
    </message>
</context>
</TS>
