<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AnalysedPart</name>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>lines %1-%2</source>
        <translation>lignes %1 à %2</translation>
    </message>
    <message>
        <source>the selection, %1</source>
        <translation>la sélection, %1</translation>
    </message>
    <message>
        <source>column %1, %2</source>
        <translation>colonne %1, %2</translation>
    </message>
    <message>
        <source>column %1 (%2), %3</source>
        <translation>colonne %1 (%2), %3</translation>
    </message>
</context>
<context>
    <name>ColumnsTexts</name>
    <message>
        <source>No.</source>
        <comment>the column&apos;s number</comment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>MAD</source>
        <translation>MAD</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Khi-deux</translation>
    </message>
    <message>
        <source>Chi-square p</source>
        <translation>Khi-deux p</translation>
    </message>
    <message>
        <source>Kolmogorov-Smirnov</source>
        <translation>Kolmogorov-Smirnov</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Column %1, %2: %3</source>
        <translation>Colonne %1, %2 : %3</translation>
    </message>
    <message>
        <source>No numbers found</source>
        <translation>Aucun nombre trouvé</translation>
    </message>
    <message numerus="yes">
        <source>Leading digits of every column against the logarithmic law: %n columns</source>
        <translation>
            <numerusform>Premiers chiffres de chaque colonne face à la loi logarithmique : %n colonne</numerusform>
            <numerusform>Premiers chiffres de chaque colonne face à la loi logarithmique : %n colonnes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DigitTestWording</name>
    <message>
        <source>First Digit</source>
        <translation>Premier chiffre</translation>
    </message>
    <message>
        <source>Second Digit</source>
        <translation>Deuxième chiffre</translation>
    </message>
    <message>
        <source>First Two Digits</source>
        <translation>Deux premiers chiffres</translation>
    </message>
    <message>
        <source>First Three Digits</source>
        <translation>Trois premiers chiffres</translation>
    </message>
    <message>
        <source>Last Two Digits</source>
        <translation>Deux derniers chiffres</translation>
    </message>
    <message>
        <source>F&amp;irst Digit</source>
        <translation>&amp;Premier chiffre</translation>
    </message>
    <message>
        <source>&amp;Second Digit</source>
        <translation>&amp;Deuxième chiffre</translation>
    </message>
    <message>
        <source>First &amp;Two Digits</source>
        <translation>Deu&amp;x premiers chiffres</translation>
    </message>
    <message>
        <source>First T&amp;hree Digits</source>
        <translation>&amp;Trois premiers chiffres</translation>
    </message>
    <message>
        <source>&amp;Last Two Digits</source>
        <translation>Deux der&amp;niers chiffres</translation>
    </message>
    <message>
        <source>leading with %1</source>
        <translation>commençant par %1</translation>
    </message>
    <message>
        <source>with second digit %1</source>
        <translation>de deuxième chiffre %1</translation>
    </message>
    <message>
        <source>with first two digits %1</source>
        <translation>dont les deux premiers chiffres sont %1</translation>
    </message>
    <message>
        <source>with first three digits %1</source>
        <translation>dont les trois premiers chiffres sont %1</translation>
    </message>
    <message>
        <source>with last two digits %1</source>
        <translation>dont les deux derniers chiffres sont %1</translation>
    </message>
    <message>
        <source>%1 Values Analysed (%2)</source>
        <translation>%1 valeurs analysées (%2)</translation>
    </message>
    <message>
        <source>consistent with the law</source>
        <translation>compatible avec la loi</translation>
    </message>
    <message>
        <source>departs from the law</source>
        <translation>s’écarte de la loi</translation>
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
        <translation>%1 valeurs analysées</translation>
    </message>
    <message>
        <source>MAD %1: %2</source>
        <translation>MAD %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>MAD %1: no conformity limits are published for this test</source>
        <translation>MAD %1&#xa0;: aucune limite de conformité n’est publiée pour ce test</translation>
    </message>
    <message>
        <source>Chi-square %1 (%2 degrees of freedom), %3: %4</source>
        <translation>Khi-deux %1 (%2 degrés de liberté), %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>Kolmogorov-Smirnov %1 against %2 at 5 %: %3</source>
        <translation>Kolmogorov-Smirnov %1 contre %2 à 5&#xa0;%&#xa0;: %3</translation>
    </message>
    <message>
        <source>Caution: fewer than %1 values, so the verdict is weak.</source>
        <translation>Attention&#xa0;: moins de %1 valeurs, le verdict est donc fragile.</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Effectif</translation>
    </message>
    <message>
        <source>Actual %</source>
        <translation>Réel&#xa0;%</translation>
    </message>
    <message>
        <source>Expected %</source>
        <translation>Attendu&#xa0;%</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Share %</source>
        <translation>Part&#xa0;%</translation>
    </message>
</context>
<context>
    <name>FileOpening</name>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>Cannot read %1: there is no such file.</source>
        <translation>Impossible de lire %1&#xa0;: ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a folder, not a file.</source>
        <translation>Impossible de lire %1&#xa0;: c’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>Cannot read %1: permission denied.</source>
        <translation>Impossible de lire %1&#xa0;: permission refusée.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a text file (it holds NUL bytes).</source>
        <translation>Impossible de lire %1&#xa0;: ce n’est pas un fichier texte (il contient des octets NUL).</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than the memory can hold.</source>
        <translation>Impossible de lire %1&#xa0;: il est plus grand que ce que la mémoire peut contenir.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Impossible de lire %1&#xa0;: %2.</translation>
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
        <translation>conformité étroite</translation>
    </message>
    <message>
        <source>acceptable conformity</source>
        <translation>conformité acceptable</translation>
    </message>
    <message>
        <source>marginally acceptable conformity</source>
        <translation>conformité tout juste acceptable</translation>
    </message>
    <message>
        <source>nonconformity</source>
        <translation>non-conformité</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Chiffre %1</translation>
    </message>
    <message>
        <source>%1 of %2 values</source>
        <translation>%1 valeurs sur %2</translation>
    </message>
    <message>
        <source>Actual %1, expected %2</source>
        <translation>Réel %1, attendu %2</translation>
    </message>
    <message>
        <source>Expected count %1</source>
        <translation>Effectif attendu %1</translation>
    </message>
    <message>
        <source>z = %1</source>
        <translation>z = %1</translation>
    </message>
    <message>
        <source> (above expected)</source>
        <translation> (au-dessus de l’attendu)</translation>
    </message>
    <message>
        <source> (below expected)</source>
        <translation> (en dessous de l’attendu)</translation>
    </message>
    <message>
        <source>  (stands out: |z| &gt; %1)</source>
        <translation>  (se distingue&#xa0;: |z| &gt; %1)</translation>
    </message>
    <message>
        <source>consistent with the law</source>
        <translation>compatible avec la loi</translation>
    </message>
    <message>
        <source>departs from the law</source>
        <translation>s’écarte de la loi</translation>
    </message>
    <message>
        <source>%1 values analysed</source>
        <translation>%1 valeurs analysées</translation>
    </message>
    <message>
        <source>MAD %1: %2</source>
        <translation>MAD %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Chi-square %1 (8 degrees of freedom), %2: %3</source>
        <translation>Khi-deux %1 (8 degrés de liberté), %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Kolmogorov-Smirnov %1 against %2 at 5 %: %3</source>
        <translation>Kolmogorov-Smirnov %1 contre %2 à 5&#xa0;%&#xa0;: %3</translation>
    </message>
    <message>
        <source>Caution: fewer than %1 values, so the verdict is weak.</source>
        <translation>Attention&#xa0;: moins de %1 valeurs, le verdict est donc fragile.</translation>
    </message>
    <message>
        <source>Digit</source>
        <translation>Chiffre</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Effectif</translation>
    </message>
    <message>
        <source>Actual ‰</source>
        <translation>Réel&#xa0;‰</translation>
    </message>
    <message>
        <source>Expected ‰</source>
        <translation>Attendu&#xa0;‰</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Vorlind %1 report, %2</source>
        <translation>Rapport de Vorlind %1, %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>pasted text</source>
        <translation>texte collé</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, colonne %2</translation>
    </message>
    <message>
        <source>%1, the selection&apos;s line %2</source>
        <translation>%1, ligne %2 de la sélection</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>%1, the selection&apos;s lines %2 to %3</source>
        <translation>%1, lignes %2 à %3 de la sélection</translation>
    </message>
    <message>
        <source>%1, lines %2 to %3</source>
        <translation>%1, lignes %2 à %3</translation>
    </message>
    <message>
        <source>Analysed: %1</source>
        <translation>Analysé&#xa0;: %1</translation>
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
        <translation>%1 valeurs sur %2</translation>
    </message>
    <message>
        <source>Actual %1, expected %2</source>
        <translation>Réel %1, attendu %2</translation>
    </message>
    <message>
        <source>Expected count %1</source>
        <translation>Effectif attendu %1</translation>
    </message>
    <message>
        <source>z = %1</source>
        <translation>z = %1</translation>
    </message>
    <message>
        <source>Stands out from what was expected</source>
        <translation>Se distingue nettement de l’attendu</translation>
    </message>
    <message>
        <source>%1: actual %2, expected %3, %4 of %5 values, z = %6</source>
        <translation>%1&#xa0;: réel %2, attendu %3, %4 valeurs sur %5, z = %6</translation>
    </message>
    <message>
        <source>, stands out</source>
        <translation>, se distingue</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Copy Chart</source>
        <translation>Copier le graphique</translation>
    </message>
    <message>
        <source>Save Chart As...</source>
        <translation>Enregistrer le graphique sous...</translation>
    </message>
</context>
<context>
    <name>vorlind::BinFinder</name>
    <message>
        <source>Finding the numbers...</source>
        <translation>Recherche des nombres...</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>écrit %1</translation>
    </message>
    <message>
        <source>no number %1 in the text as it is now</source>
        <translation>aucun nombre %1 dans le texte tel qu’il est maintenant</translation>
    </message>
    <message>
        <source>number %1 of %2 %3</source>
        <translation>nombre %1 sur %2 %3</translation>
    </message>
    <message>
        <source>, wrapped to the top</source>
        <translation>, reprise au début</translation>
    </message>
    <message>
        <source>, wrapped to the bottom</source>
        <translation>, reprise à la fin</translation>
    </message>
</context>
<context>
    <name>vorlind::BinTableModel</name>
    <message>
        <source>stands out</source>
        <translation>se démarque</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Effectif</translation>
    </message>
    <message>
        <source>Actual %</source>
        <translation>Réel&#xa0;%</translation>
    </message>
    <message>
        <source>Expected %</source>
        <translation>Attendu&#xa0;%</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Signal</translation>
    </message>
</context>
<context>
    <name>vorlind::ChartDetails</name>
    <message>
        <source>digit %1, expected %2</source>
        <translation>chiffre %1, attendu %2</translation>
    </message>
    <message>
        <source>digit %1, actual %2</source>
        <translation>chiffre %1, réel %2</translation>
    </message>
    <message>
        <source>digit %1: actual %2, expected %3, %4 of %5 values, z = %6</source>
        <translation>chiffre %1&#xa0;: réel %2, attendu %3, %4 valeurs sur %5, z = %6</translation>
    </message>
    <message>
        <source>%1. %2, fewer than 300 values</source>
        <translation>%1. %2, moins de 300 valeurs</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>chart copied</source>
        <translation>graphique copié</translation>
    </message>
    <message>
        <source>table copied</source>
        <translation>tableau copié</translation>
    </message>
    <message>
        <source>chart and table copied</source>
        <translation>graphique et tableau copiés</translation>
    </message>
    <message>
        <source>Copy Chart</source>
        <translation>Copier le graphique</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <source>report copied</source>
        <translation>rapport copié</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copier le rapport</translation>
    </message>
</context>
<context>
    <name>vorlind::ChartSaving</name>
    <message>
        <source>chart saved</source>
        <translation>graphique enregistré</translation>
    </message>
    <message>
        <source>table saved</source>
        <translation>tableau enregistré</translation>
    </message>
    <message>
        <source>report saved</source>
        <translation>rapport enregistré</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Enregistrer le graphique sous</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>graphique</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Enregistrer le tableau sous</translation>
    </message>
    <message>
        <source>table</source>
        <translation>tableau</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Save Report As</source>
        <translation>Enregistrer le rapport sous</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapport</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Texte brut (*.txt)</translation>
    </message>
    <message>
        <source>Save Chart As...</source>
        <translation>Enregistrer le graphique sous...</translation>
    </message>
    <message>
        <source>Save Table As...</source>
        <translation>Enregistrer le tableau sous...</translation>
    </message>
    <message>
        <source>Save Report As...</source>
        <translation>Enregistrer le rapport sous...</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>vorlind::ColumnsModel</name>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>no numbers</source>
        <translation>aucun nombre</translation>
    </message>
    <message>
        <source>weak</source>
        <comment>the verdict on a column of fewer than 300 values</comment>
        <translation>fragile</translation>
    </message>
    <message>
        <source>consistent</source>
        <translation>compatible</translation>
    </message>
    <message>
        <source>departs</source>
        <translation>s’écarte</translation>
    </message>
    <message>
        <source>&lt; %1</source>
        <translation>&lt; %1</translation>
    </message>
    <message>
        <source>weak</source>
        <comment>fewer than 300 values</comment>
        <translation>fragile</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Actual shares, digits 1 to 9: %1</source>
        <translation>Parts réelles, chiffres 1 à 9&#xa0;: %1</translation>
    </message>
    <message>
        <source>No.</source>
        <comment>the column&apos;s number</comment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>MAD</source>
        <translation>MAD</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Chi-square p</source>
        <translation>Khi-deux p</translation>
    </message>
    <message>
        <source>Kolmogorov-Smirnov</source>
        <translation>Kolmogorov-Smirnov</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Weak</source>
        <comment>the header of the mark on columns of fewer than 300 values</comment>
        <translation>Fragile</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>Parts</translation>
    </message>
</context>
<context>
    <name>vorlind::ColumnsWindow</name>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>The text has changed since: this table is of the text before. Press F5 to analyse it again.</source>
        <translation>Le texte a changé depuis : ce tableau est celui du texte d’avant. F5 l’analyse à nouveau.</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <source>Save Table As...</source>
        <translation>Enregistrer le tableau sous...</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copier le rapport</translation>
    </message>
    <message>
        <source>Save Report As...</source>
        <translation>Enregistrer le rapport sous...</translation>
    </message>
    <message>
        <source>Analyse Again</source>
        <translation>Analyser à nouveau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No columns: the text has no tab-separated cells</source>
        <translation>Aucune colonne : le texte n’a pas de cellules séparées par des tabulations</translation>
    </message>
    <message>
        <source>Analysing every column...</source>
        <translation>Analyse de chaque colonne...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>table copied</source>
        <translation>tableau copié</translation>
    </message>
    <message>
        <source>report copied</source>
        <translation>rapport copié</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Enregistrer le tableau sous</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>colonnes</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>table saved</source>
        <translation>tableau enregistré</translation>
    </message>
    <message>
        <source>Save Report As</source>
        <translation>Enregistrer le rapport sous</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Texte brut (*.txt)</translation>
    </message>
    <message>
        <source>report saved</source>
        <translation>rapport enregistré</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n columns, the worst first when sorted by MAD. Enter or a double-click analyses a column in the main window.</source>
        <translation>
            <numerusform>%n colonne, la pire en premier si triée par MAD. Entrée ou un double-clic analyse une colonne dans la fenêtre principale.</numerusform>
            <numerusform>%n colonnes, la pire en premier si triées par MAD. Entrée ou un double-clic analyse une colonne dans la fenêtre principale.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns analysed</source>
        <translation>
            <numerusform>%n colonne analysée</numerusform>
            <numerusform>%n colonnes analysées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorlind::DigitTests</name>
    <message>
        <source>Digit Tests...</source>
        <translation>Tests des chiffres...</translation>
    </message>
</context>
<context>
    <name>vorlind::DigitTestsWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Digit Tests</source>
        <translation>Tests des chiffres</translation>
    </message>
    <message>
        <source>&amp;Duplicated Numbers</source>
        <translation>Nombres en dou&amp;ble</translation>
    </message>
    <message>
        <source>Nothing analysed yet: press Go in the main window.</source>
        <translation>Rien d’analysé pour l’instant&#xa0;: appuyez sur Analyser dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Analysed: the whole text</source>
        <translation>Partie analysée&#xa0;: tout le texte</translation>
    </message>
    <message>
        <source>Analysed: %1</source>
        <translation>Partie analysée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Counting the digit tests...</source>
        <translation>Comptage des tests des chiffres...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Duplicated Numbers: %1</source>
        <translation>Nombres en double&#xa0;: %1</translation>
    </message>
    <message>
        <source>Copy Chart</source>
        <translation>Copier le graphique</translation>
    </message>
    <message>
        <source>Save Chart As...</source>
        <translation>Enregistrer le graphique sous...</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copier le rapport</translation>
    </message>
    <message>
        <source>Save Table As...</source>
        <translation>Enregistrer le tableau sous...</translation>
    </message>
    <message>
        <source>Save Report As...</source>
        <translation>Enregistrer le rapport sous...</translation>
    </message>
    <message>
        <source>Find Numbers %1 in the Text</source>
        <translation>Trouver les nombres %1 dans le texte</translation>
    </message>
    <message>
        <source>Copy Numbers %1</source>
        <translation>Copier les nombres %1</translation>
    </message>
    <message>
        <source>numbers %1 copied</source>
        <translation>nombres %1 copiés</translation>
    </message>
    <message>
        <source>Find %1 in the Text</source>
        <translation>Trouver %1 dans le texte</translation>
    </message>
    <message>
        <source>Copy Each %1</source>
        <translation>Copier chaque %1</translation>
    </message>
    <message>
        <source>each %1 copied</source>
        <translation>chaque %1 copié</translation>
    </message>
    <message>
        <source>table copied</source>
        <translation>tableau copié</translation>
    </message>
    <message>
        <source>report copied</source>
        <translation>rapport copié</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossible d’enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>chart saved</source>
        <translation>graphique enregistré</translation>
    </message>
    <message>
        <source>table saved</source>
        <translation>tableau enregistré</translation>
    </message>
    <message>
        <source>report saved</source>
        <translation>rapport enregistré</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Enregistrer le graphique sous</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Enregistrer le tableau sous</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Save Report As</source>
        <translation>Enregistrer le rapport sous</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texte (*.txt)</translation>
    </message>
</context>
<context>
    <name>vorlind::DuplicatesModel</name>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Effectif</translation>
    </message>
    <message>
        <source>Share %</source>
        <translation>Part&#xa0;%</translation>
    </message>
</context>
<context>
    <name>vorlind::DuplicatesPage</name>
    <message>
        <source>Duplicated Numbers</source>
        <translation>Nombres en double</translation>
    </message>
    <message>
        <source>%1 numbers written more than once, among %2 numbers</source>
        <translation>%1 nombres écrits plus d’une fois, parmi %2 nombres</translation>
    </message>
</context>
<context>
    <name>vorlind::FileOpener</name>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Ouverture de %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Text and comma-separated files (*.txt *.csv *.tsv *.tab *.text *.log)</source>
        <translation>Fichiers texte et à valeurs séparées par des virgules (*.txt *.csv *.tsv *.tab *.text *.log)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Tab-separated values (*.tsv *.tab)</source>
        <translation>Valeurs séparées par des tabulations (*.tsv *.tab)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
</context>
<context>
    <name>vorlind::Form1</name>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Analyser</translation>
    </message>
    <message>
        <source>Vorlind - leading digits against the logarithmic law</source>
        <translation>Vorlind – premiers chiffres face à la loi logarithmique</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Text for analysis:</source>
        <translation>Texte à analyser&#xa0;:</translation>
    </message>
    <message>
        <source>No numbers found</source>
        <translation>Aucun nombre trouvé</translation>
    </message>
    <message>
        <source>%1 Values Analysed</source>
        <translation>%1 valeurs analysées</translation>
    </message>
    <message>
        <source>Analyse Selection</source>
        <translation>Analyser la sélection</translation>
    </message>
    <message>
        <source>Paste as Table</source>
        <translation>Coller comme tableau</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>Ouvrir un &amp;fichier...</translation>
    </message>
    <message>
        <source>Select text or a column first</source>
        <translation>Sélectionner d’abord du texte ou une colonne</translation>
    </message>
    <message>
        <source>Nothing analysed yet</source>
        <translation>Rien n’a encore été analysé</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Analysed: %1</source>
        <translation>Partie analysée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Commas here join digits of comma-separated cells: Paste as Table (%1) or opening the file as .csv reads them apart.</source>
        <translation>Ici, des virgules soudent les chiffres de cellules séparées par des virgules&#xa0;: «&#xa0;Coller comme tableau&#xa0;» (%1) ou l’ouverture du fichier en .csv les lit séparément.</translation>
    </message>
    <message>
        <source>About Vorlind</source>
        <translation>À propos de Vorlind</translation>
    </message>
    <message>
        <source>Analyse Every Column</source>
        <translation>Analyser chaque colonne</translation>
    </message>
</context>
<context>
    <name>vorlind::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Keys and figures</source>
        <translation>Touches et indicateurs</translation>
    </message>
    <message>
        <source>Vorlind %1</source>
        <translation>Vorlind&#xa0;%1</translation>
    </message>
    <message>
        <source>Paste text and press Go: every number&apos;s first digit other than zero is counted, and the chart sets how often each digit 1 to 9 leads beside the share the logarithmic first-digit law expects.</source>
        <translation>Collez un texte et appuyez sur «&#xa0;Analyser&#xa0;»&#xa0;: le premier chiffre non nul de chaque nombre est compté, et le graphique montre à quelle fréquence chaque chiffre de 1 à 9 vient en tête, à côté de la part qu’attend la loi logarithmique du premier chiffre.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>%1: analyse the whole text</source>
        <translation>%1&#xa0;: analyser tout le texte</translation>
    </message>
    <message>
        <source>%1: empty the text box</source>
        <translation>%1&#xa0;: vider la zone de texte</translation>
    </message>
    <message>
        <source>Analyse the selection or the selected column only</source>
        <translation>Analyser seulement la sélection ou la colonne sélectionnée</translation>
    </message>
    <message>
        <source>Select the column of the cell at the cursor</source>
        <translation>Sélectionner la colonne de la cellule sous le curseur</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Paste as Table: the clipboard&apos;s text read as comma-separated cells</source>
        <translation>Coller comme tableau&#xa0;: le texte du presse-papiers lu comme des cellules séparées par des virgules</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Find the next number leading with that digit</source>
        <translation>Trouver le nombre suivant qui commence par ce chiffre</translation>
    </message>
    <message>
        <source>The next or the previous number leading with the digit found</source>
        <translation>Le nombre suivant ou précédent qui commence par le chiffre trouvé</translation>
    </message>
    <message>
        <source>On to the chart, once it is drawn</source>
        <translation>Aller au graphique, une fois dessiné</translation>
    </message>
    <message>
        <source>Left, Right, Home, End</source>
        <translation>Gauche, Droite, Début, Fin</translation>
    </message>
    <message>
        <source>On the chart: from digit to digit</source>
        <translation>Sur le graphique&#xa0;: d’un chiffre à l’autre</translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation>Entrée, Espace</translation>
    </message>
    <message>
        <source>On the chart: find the digit&apos;s first number</source>
        <translation>Sur le graphique&#xa0;: trouver le premier nombre du chiffre</translation>
    </message>
    <message>
        <source>Menu key</source>
        <translation>Touche Menu</translation>
    </message>
    <message>
        <source>The chart&apos;s menu</source>
        <translation>Le menu du graphique</translation>
    </message>
    <message>
        <source>Copy the chart as a picture and its figures as a table</source>
        <translation>Copier le graphique comme image et ses chiffres comme tableau</translation>
    </message>
    <message>
        <source>Save the chart, the table or the report</source>
        <translation>Enregistrer le graphique, le tableau ou le rapport</translation>
    </message>
    <message>
        <source>Zoom in, zoom out, the desktop&apos;s size</source>
        <translation>Agrandir, réduire, la taille du bureau</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Cette aide</translation>
    </message>
    <message>
        <source>What the figures mean</source>
        <translation>Ce que signifient les indicateurs</translation>
    </message>
    <message>
        <source>Actual: the share of the values that lead with the digit. Expected: the share the law expects, log10(1 + 1/d), 30.1 % for 1 down to 4.6 % for 9.</source>
        <translation>Réel&#xa0;: la part des valeurs qui commencent par le chiffre. Attendu&#xa0;: la part qu’attend la loi, log10(1 + 1/d), de 30,1&#xa0;% pour 1 à 4,6&#xa0;% pour 9.</translation>
    </message>
    <message>
        <source>z: how many standard errors the digit&apos;s count lies from the expected count; beyond 1.96 either way it is marked, a gap that chance alone gives one time in twenty.</source>
        <translation>z&#xa0;: à combien d’erreurs types le compte du chiffre se trouve du compte attendu&#xa0;; au-delà de 1,96 dans un sens ou l’autre, il est marqué, un écart que le hasard seul donne une fois sur vingt.</translation>
    </message>
    <message>
        <source>MAD, the mean absolute deviation of the nine shares: up to 0.006 close conformity, up to 0.012 acceptable, up to 0.015 marginal, above that nonconformity.</source>
        <translation>MAD, l’écart absolu moyen des neuf parts&#xa0;: jusqu’à 0,006 conformité étroite, jusqu’à 0,012 acceptable, jusqu’à 0,015 limite, au-delà non-conformité.</translation>
    </message>
    <message>
        <source>Chi-square with 8 degrees of freedom, and its p: how likely a difference this large is if the numbers follow the law. A small p says they do not.</source>
        <translation>Khi-deux à 8 degrés de liberté, et son p&#xa0;: la probabilité d’un écart aussi grand si les nombres suivent la loi. Un petit p dit qu’ils ne la suivent pas.</translation>
    </message>
    <message>
        <source>Kolmogorov-Smirnov: the largest gap between the running totals of the actual and expected shares, against its 5 % critical value 1.36 / sqrt(N).</source>
        <translation>Kolmogorov-Smirnov&#xa0;: le plus grand écart entre les cumuls des parts réelles et attendues, face à sa valeur critique à 5&#xa0;% 1,36 / sqrt(N).</translation>
    </message>
    <message>
        <source>With fewer than 300 values every verdict is weak: the chart says so.</source>
        <translation>Avec moins de 300 valeurs, tout verdict est fragile&#xa0;: le graphique le dit.</translation>
    </message>
</context>
<context>
    <name>vorlind::NumberFinder</name>
    <message>
        <source>Click to find these numbers in the text</source>
        <translation>Cliquer pour trouver ces nombres dans le texte</translation>
    </message>
    <message>
        <source>no number leads with %1 in the text as it is now (the text has changed since the chart was drawn)</source>
        <translation>aucun nombre ne commence par %1 dans le texte tel qu’il est (le texte a changé depuis que le graphique a été tracé)</translation>
    </message>
    <message>
        <source>no number leads with %1</source>
        <translation>aucun nombre ne commence par %1</translation>
    </message>
    <message>
        <source>number %1 of %2 leading with %3</source>
        <translation>nombre %1 sur %2 commençant par %3</translation>
    </message>
    <message>
        <source> (the text has changed since the chart was drawn, which counted %1)</source>
        <translation> (le texte a changé depuis que le graphique a été tracé, qui en comptait %1)</translation>
    </message>
    <message>
        <source>, wrapped to the top</source>
        <translation>, reprise au début</translation>
    </message>
    <message>
        <source>, wrapped to the bottom</source>
        <translation>, reprise à la fin</translation>
    </message>
    <message>
        <source>Find Numbers Leading with %1</source>
        <translation>Trouver les nombres commençant par %1</translation>
    </message>
    <message>
        <source>Copy Numbers Leading with %1</source>
        <translation>Copier les nombres commençant par %1</translation>
    </message>
</context>
<context>
    <name>vorlind::textbox::TextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select &amp;Column</source>
        <translation>&amp;Sélectionner la colonne</translation>
    </message>
    <message numerus="yes">
        <source>Column %1 selected: %n cell(s)</source>
        <translation>
            <numerusform>Colonne %1 sélectionnée&#xa0;: %n cellule</numerusform>
            <numerusform>Colonne %1 sélectionnée&#xa0;: %n cellules</numerusform>
        </translation>
    </message>
    <message>
        <source>No column selected: the line has no tab</source>
        <translation>Aucune colonne sélectionnée&#xa0;: la ligne ne contient pas de tabulation</translation>
    </message>
</context>
</TS>
