<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnalysedPart</name>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>lines %1-%2</source>
        <translation>líneas %1 a %2</translation>
    </message>
    <message>
        <source>the selection, %1</source>
        <translation>la selección, %1</translation>
    </message>
    <message>
        <source>column %1, %2</source>
        <translation>columna %1, %2</translation>
    </message>
    <message>
        <source>column %1 (%2), %3</source>
        <translation>columna %1 (%2), %3</translation>
    </message>
</context>
<context>
    <name>ColumnsTexts</name>
    <message>
        <source>No.</source>
        <comment>the column&apos;s number</comment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>MAD</source>
        <translation>MAD</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>Chi-square</source>
        <translation>Chi-cuadrado</translation>
    </message>
    <message>
        <source>Chi-square p</source>
        <translation>Chi-cuadrado p</translation>
    </message>
    <message>
        <source>Kolmogorov-Smirnov</source>
        <translation>Kolmogorov-Smirnov</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Column %1, %2: %3</source>
        <translation>Columna %1, %2: %3</translation>
    </message>
    <message>
        <source>No numbers found</source>
        <translation>No se encontraron números</translation>
    </message>
    <message numerus="yes">
        <source>Leading digits of every column against the logarithmic law: %n columns</source>
        <translation>
            <numerusform>Primeros dígitos de cada columna frente a la ley logarítmica: %n columna</numerusform>
            <numerusform>Primeros dígitos de cada columna frente a la ley logarítmica: %n columnas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DigitTestWording</name>
    <message>
        <source>First Digit</source>
        <translation>Primer dígito</translation>
    </message>
    <message>
        <source>Second Digit</source>
        <translation>Segundo dígito</translation>
    </message>
    <message>
        <source>First Two Digits</source>
        <translation>Dos primeros dígitos</translation>
    </message>
    <message>
        <source>First Three Digits</source>
        <translation>Tres primeros dígitos</translation>
    </message>
    <message>
        <source>Last Two Digits</source>
        <translation>Dos últimos dígitos</translation>
    </message>
    <message>
        <source>F&amp;irst Digit</source>
        <translation>&amp;Primer dígito</translation>
    </message>
    <message>
        <source>&amp;Second Digit</source>
        <translation>&amp;Segundo dígito</translation>
    </message>
    <message>
        <source>First &amp;Two Digits</source>
        <translation>Dos p&amp;rimeros dígitos</translation>
    </message>
    <message>
        <source>First T&amp;hree Digits</source>
        <translation>&amp;Tres primeros dígitos</translation>
    </message>
    <message>
        <source>&amp;Last Two Digits</source>
        <translation>Dos ú&amp;ltimos dígitos</translation>
    </message>
    <message>
        <source>leading with %1</source>
        <translation>que empiezan por %1</translation>
    </message>
    <message>
        <source>with second digit %1</source>
        <translation>con segundo dígito %1</translation>
    </message>
    <message>
        <source>with first two digits %1</source>
        <translation>con los dos primeros dígitos %1</translation>
    </message>
    <message>
        <source>with first three digits %1</source>
        <translation>con los tres primeros dígitos %1</translation>
    </message>
    <message>
        <source>with last two digits %1</source>
        <translation>con los dos últimos dígitos %1</translation>
    </message>
    <message>
        <source>%1 Values Analysed (%2)</source>
        <translation>%1 valores analizados (%2)</translation>
    </message>
    <message>
        <source>consistent with the law</source>
        <translation>compatible con la ley</translation>
    </message>
    <message>
        <source>departs from the law</source>
        <translation>se aparta de la ley</translation>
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
        <translation>%1 valores analizados</translation>
    </message>
    <message>
        <source>MAD %1: %2</source>
        <translation>MAD %1: %2</translation>
    </message>
    <message>
        <source>MAD %1: no conformity limits are published for this test</source>
        <translation>MAD %1: no hay límites de conformidad publicados para esta prueba</translation>
    </message>
    <message>
        <source>Chi-square %1 (%2 degrees of freedom), %3: %4</source>
        <translation>Chi cuadrado %1 (%2 grados de libertad), %3: %4</translation>
    </message>
    <message>
        <source>Kolmogorov-Smirnov %1 against %2 at 5 %: %3</source>
        <translation>Kolmogórov-Smirnov %1 frente a %2 al 5&#xa0;%: %3</translation>
    </message>
    <message>
        <source>Caution: fewer than %1 values, so the verdict is weak.</source>
        <translation>Precaución: menos de %1 valores, así que el veredicto es débil.</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Actual %</source>
        <translation>Real&#xa0;%</translation>
    </message>
    <message>
        <source>Expected %</source>
        <translation>Esperado&#xa0;%</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Share %</source>
        <translation>Proporción&#xa0;%</translation>
    </message>
</context>
<context>
    <name>FileOpening</name>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>Cannot read %1: there is no such file.</source>
        <translation>No se puede leer %1: no existe ese archivo.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a folder, not a file.</source>
        <translation>No se puede leer %1: es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>Cannot read %1: permission denied.</source>
        <translation>No se puede leer %1: permiso denegado.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a text file (it holds NUL bytes).</source>
        <translation>No se puede leer %1: no es un archivo de texto (contiene bytes NUL).</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than the memory can hold.</source>
        <translation>No se puede leer %1: es más grande de lo que cabe en la memoria.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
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
        <translation>conformidad estrecha</translation>
    </message>
    <message>
        <source>acceptable conformity</source>
        <translation>conformidad aceptable</translation>
    </message>
    <message>
        <source>marginally acceptable conformity</source>
        <translation>conformidad apenas aceptable</translation>
    </message>
    <message>
        <source>nonconformity</source>
        <translation>no conformidad</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Dígito %1</translation>
    </message>
    <message>
        <source>%1 of %2 values</source>
        <translation>%1 de %2 valores</translation>
    </message>
    <message>
        <source>Actual %1, expected %2</source>
        <translation>Real %1, esperado %2</translation>
    </message>
    <message>
        <source>Expected count %1</source>
        <translation>Recuento esperado %1</translation>
    </message>
    <message>
        <source>z = %1</source>
        <translation>z = %1</translation>
    </message>
    <message>
        <source> (above expected)</source>
        <translation> (por encima de lo esperado)</translation>
    </message>
    <message>
        <source> (below expected)</source>
        <translation> (por debajo de lo esperado)</translation>
    </message>
    <message>
        <source>  (stands out: |z| &gt; %1)</source>
        <translation>  (destaca: |z| &gt; %1)</translation>
    </message>
    <message>
        <source>consistent with the law</source>
        <translation>compatible con la ley</translation>
    </message>
    <message>
        <source>departs from the law</source>
        <translation>se aparta de la ley</translation>
    </message>
    <message>
        <source>%1 values analysed</source>
        <translation>%1 valores analizados</translation>
    </message>
    <message>
        <source>MAD %1: %2</source>
        <translation>MAD %1: %2</translation>
    </message>
    <message>
        <source>Chi-square %1 (8 degrees of freedom), %2: %3</source>
        <translation>Chi cuadrado %1 (8 grados de libertad), %2: %3</translation>
    </message>
    <message>
        <source>Kolmogorov-Smirnov %1 against %2 at 5 %: %3</source>
        <translation>Kolmogórov-Smirnov %1 frente a %2 al 5&#xa0;%: %3</translation>
    </message>
    <message>
        <source>Caution: fewer than %1 values, so the verdict is weak.</source>
        <translation>Precaución: menos de %1 valores, así que el veredicto es débil.</translation>
    </message>
    <message>
        <source>Digit</source>
        <translation>Dígito</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Actual ‰</source>
        <translation>Real&#xa0;‰</translation>
    </message>
    <message>
        <source>Expected ‰</source>
        <translation>Esperado&#xa0;‰</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Vorlind %1 report, %2</source>
        <translation>Informe de Vorlind %1, %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>pasted text</source>
        <translation>texto pegado</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, columna %2</translation>
    </message>
    <message>
        <source>%1, the selection&apos;s line %2</source>
        <translation>%1, línea %2 de la selección</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, línea %2</translation>
    </message>
    <message>
        <source>%1, the selection&apos;s lines %2 to %3</source>
        <translation>%1, líneas %2 a %3 de la selección</translation>
    </message>
    <message>
        <source>%1, lines %2 to %3</source>
        <translation>%1, líneas %2 a %3</translation>
    </message>
    <message>
        <source>Analysed: %1</source>
        <translation>Analizado: %1</translation>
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
        <translation>%1 de %2 valores</translation>
    </message>
    <message>
        <source>Actual %1, expected %2</source>
        <translation>Real %1, esperado %2</translation>
    </message>
    <message>
        <source>Expected count %1</source>
        <translation>Recuento esperado %1</translation>
    </message>
    <message>
        <source>z = %1</source>
        <translation>z = %1</translation>
    </message>
    <message>
        <source>Stands out from what was expected</source>
        <translation>Se aparta claramente de lo esperado</translation>
    </message>
    <message>
        <source>%1: actual %2, expected %3, %4 of %5 values, z = %6</source>
        <translation>%1: real %2, esperado %3, %4 de %5 valores, z = %6</translation>
    </message>
    <message>
        <source>, stands out</source>
        <translation>, destaca</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Copy Chart</source>
        <translation>Copiar gráfico</translation>
    </message>
    <message>
        <source>Save Chart As...</source>
        <translation>Guardar gráfico como...</translation>
    </message>
</context>
<context>
    <name>vorlind::BinFinder</name>
    <message>
        <source>Finding the numbers...</source>
        <translation>Buscando los números...</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>escrito %1</translation>
    </message>
    <message>
        <source>no number %1 in the text as it is now</source>
        <translation>ningún número %1 en el texto tal como está ahora</translation>
    </message>
    <message>
        <source>number %1 of %2 %3</source>
        <translation>número %1 de %2 %3</translation>
    </message>
    <message>
        <source>, wrapped to the top</source>
        <translation>, de vuelta al principio</translation>
    </message>
    <message>
        <source>, wrapped to the bottom</source>
        <translation>, de vuelta al final</translation>
    </message>
</context>
<context>
    <name>vorlind::BinTableModel</name>
    <message>
        <source>stands out</source>
        <translation>destaca</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Actual %</source>
        <translation>Real&#xa0;%</translation>
    </message>
    <message>
        <source>Expected %</source>
        <translation>Esperado&#xa0;%</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Señal</translation>
    </message>
</context>
<context>
    <name>vorlind::ChartDetails</name>
    <message>
        <source>digit %1, expected %2</source>
        <translation>dígito %1, esperado %2</translation>
    </message>
    <message>
        <source>digit %1, actual %2</source>
        <translation>dígito %1, real %2</translation>
    </message>
    <message>
        <source>digit %1: actual %2, expected %3, %4 of %5 values, z = %6</source>
        <translation>dígito %1: real %2, esperado %3, %4 de %5 valores, z = %6</translation>
    </message>
    <message>
        <source>%1. %2, fewer than 300 values</source>
        <translation>%1. %2, menos de 300 valores</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>chart copied</source>
        <translation>gráfico copiado</translation>
    </message>
    <message>
        <source>table copied</source>
        <translation>tabla copiada</translation>
    </message>
    <message>
        <source>chart and table copied</source>
        <translation>gráfico y tabla copiados</translation>
    </message>
    <message>
        <source>Copy Chart</source>
        <translation>Copiar gráfico</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Copiar tabla</translation>
    </message>
    <message>
        <source>report copied</source>
        <translation>informe copiado</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copiar informe</translation>
    </message>
</context>
<context>
    <name>vorlind::ChartSaving</name>
    <message>
        <source>chart saved</source>
        <translation>gráfico guardado</translation>
    </message>
    <message>
        <source>table saved</source>
        <translation>tabla guardada</translation>
    </message>
    <message>
        <source>report saved</source>
        <translation>informe guardado</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Guardar gráfico como</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>gráfico</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Guardar tabla como</translation>
    </message>
    <message>
        <source>table</source>
        <translation>tabla</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>Save Report As</source>
        <translation>Guardar informe como</translation>
    </message>
    <message>
        <source>report</source>
        <translation>informe</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Texto sin formato (*.txt)</translation>
    </message>
    <message>
        <source>Save Chart As...</source>
        <translation>Guardar gráfico como...</translation>
    </message>
    <message>
        <source>Save Table As...</source>
        <translation>Guardar tabla como...</translation>
    </message>
    <message>
        <source>Save Report As...</source>
        <translation>Guardar informe como...</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>No se puede guardar %1: %2.</translation>
    </message>
</context>
<context>
    <name>vorlind::ColumnsModel</name>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>no numbers</source>
        <translation>sin números</translation>
    </message>
    <message>
        <source>weak</source>
        <comment>the verdict on a column of fewer than 300 values</comment>
        <translation>débil</translation>
    </message>
    <message>
        <source>consistent</source>
        <translation>compatible</translation>
    </message>
    <message>
        <source>departs</source>
        <translation>se aparta</translation>
    </message>
    <message>
        <source>&lt; %1</source>
        <translation>&lt; %1</translation>
    </message>
    <message>
        <source>weak</source>
        <comment>fewer than 300 values</comment>
        <translation>débil</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Actual shares, digits 1 to 9: %1</source>
        <translation>Proporciones reales, dígitos 1 a 9: %1</translation>
    </message>
    <message>
        <source>No.</source>
        <comment>the column&apos;s number</comment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>MAD</source>
        <translation>MAD</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>Chi-square p</source>
        <translation>Chi-cuadrado p</translation>
    </message>
    <message>
        <source>Kolmogorov-Smirnov</source>
        <translation>Kolmogorov-Smirnov</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Weak</source>
        <comment>the header of the mark on columns of fewer than 300 values</comment>
        <translation>Débil</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>Proporciones</translation>
    </message>
</context>
<context>
    <name>vorlind::ColumnsWindow</name>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>The text has changed since: this table is of the text before. Press F5 to analyse it again.</source>
        <translation>El texto ha cambiado desde entonces: esta tabla es del texto anterior. F5 lo analiza de nuevo.</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Copiar tabla</translation>
    </message>
    <message>
        <source>Save Table As...</source>
        <translation>Guardar tabla como...</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copiar informe</translation>
    </message>
    <message>
        <source>Save Report As...</source>
        <translation>Guardar informe como...</translation>
    </message>
    <message>
        <source>Analyse Again</source>
        <translation>Analizar de nuevo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No columns: the text has no tab-separated cells</source>
        <translation>No hay columnas: el texto no tiene celdas separadas por tabuladores</translation>
    </message>
    <message>
        <source>Analysing every column...</source>
        <translation>Analizando cada columna...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>table copied</source>
        <translation>tabla copiada</translation>
    </message>
    <message>
        <source>report copied</source>
        <translation>informe copiado</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Guardar tabla como</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>columnas</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>table saved</source>
        <translation>tabla guardada</translation>
    </message>
    <message>
        <source>Save Report As</source>
        <translation>Guardar informe como</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Texto sin formato (*.txt)</translation>
    </message>
    <message>
        <source>report saved</source>
        <translation>informe guardado</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>No se puede guardar %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n columns, the worst first when sorted by MAD. Enter or a double-click analyses a column in the main window.</source>
        <translation>
            <numerusform>%n columna, la peor primero al ordenar por MAD. Intro o un doble clic analiza una columna en la ventana principal.</numerusform>
            <numerusform>%n columnas, la peor primero al ordenar por MAD. Intro o un doble clic analiza una columna en la ventana principal.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns analysed</source>
        <translation>
            <numerusform>%n columna analizada</numerusform>
            <numerusform>%n columnas analizadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorlind::DigitTests</name>
    <message>
        <source>Digit Tests...</source>
        <translation>Pruebas de dígitos...</translation>
    </message>
</context>
<context>
    <name>vorlind::DigitTestsWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Digit Tests</source>
        <translation>Pruebas de dígitos</translation>
    </message>
    <message>
        <source>&amp;Duplicated Numbers</source>
        <translation>&amp;Números repetidos</translation>
    </message>
    <message>
        <source>Nothing analysed yet: press Go in the main window.</source>
        <translation>Aún no se ha analizado nada: pulse Analizar en la ventana principal.</translation>
    </message>
    <message>
        <source>Analysed: the whole text</source>
        <translation>Parte analizada: todo el texto</translation>
    </message>
    <message>
        <source>Analysed: %1</source>
        <translation>Parte analizada: %1</translation>
    </message>
    <message>
        <source>Counting the digit tests...</source>
        <translation>Contando las pruebas de dígitos...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Duplicated Numbers: %1</source>
        <translation>Números repetidos: %1</translation>
    </message>
    <message>
        <source>Copy Chart</source>
        <translation>Copiar gráfico</translation>
    </message>
    <message>
        <source>Save Chart As...</source>
        <translation>Guardar gráfico como...</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Copiar tabla</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copiar informe</translation>
    </message>
    <message>
        <source>Save Table As...</source>
        <translation>Guardar tabla como...</translation>
    </message>
    <message>
        <source>Save Report As...</source>
        <translation>Guardar informe como...</translation>
    </message>
    <message>
        <source>Find Numbers %1 in the Text</source>
        <translation>Buscar los números %1 en el texto</translation>
    </message>
    <message>
        <source>Copy Numbers %1</source>
        <translation>Copiar los números %1</translation>
    </message>
    <message>
        <source>numbers %1 copied</source>
        <translation>números %1 copiados</translation>
    </message>
    <message>
        <source>Find %1 in the Text</source>
        <translation>Buscar %1 en el texto</translation>
    </message>
    <message>
        <source>Copy Each %1</source>
        <translation>Copiar cada %1</translation>
    </message>
    <message>
        <source>each %1 copied</source>
        <translation>cada %1 copiado</translation>
    </message>
    <message>
        <source>table copied</source>
        <translation>tabla copiada</translation>
    </message>
    <message>
        <source>report copied</source>
        <translation>informe copiado</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>chart saved</source>
        <translation>gráfico guardado</translation>
    </message>
    <message>
        <source>table saved</source>
        <translation>tabla guardada</translation>
    </message>
    <message>
        <source>report saved</source>
        <translation>informe guardado</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Guardar gráfico como</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Guardar tabla como</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>Save Report As</source>
        <translation>Guardar informe como</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>vorlind::DuplicatesModel</name>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Share %</source>
        <translation>Proporción&#xa0;%</translation>
    </message>
</context>
<context>
    <name>vorlind::DuplicatesPage</name>
    <message>
        <source>Duplicated Numbers</source>
        <translation>Números repetidos</translation>
    </message>
    <message>
        <source>%1 numbers written more than once, among %2 numbers</source>
        <translation>%1 números escritos más de una vez, entre %2 números</translation>
    </message>
</context>
<context>
    <name>vorlind::FileOpener</name>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Abriendo %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Text and comma-separated files (*.txt *.csv *.tsv *.tab *.text *.log)</source>
        <translation>Archivos de texto y separados por comas (*.txt *.csv *.tsv *.tab *.text *.log)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>Tab-separated values (*.tsv *.tab)</source>
        <translation>Valores separados por tabulaciones (*.tsv *.tab)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
</context>
<context>
    <name>vorlind::Form1</name>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Analizar</translation>
    </message>
    <message>
        <source>Vorlind - leading digits against the logarithmic law</source>
        <translation>Vorlind – primeros dígitos frente a la ley logarítmica</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Text for analysis:</source>
        <translation>Texto para analizar:</translation>
    </message>
    <message>
        <source>No numbers found</source>
        <translation>No se encontraron números</translation>
    </message>
    <message>
        <source>%1 Values Analysed</source>
        <translation>%1 valores analizados</translation>
    </message>
    <message>
        <source>Analyse Selection</source>
        <translation>Analizar la selección</translation>
    </message>
    <message>
        <source>Paste as Table</source>
        <translation>Pegar como tabla</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>&amp;Abrir archivo...</translation>
    </message>
    <message>
        <source>Select text or a column first</source>
        <translation>Seleccione primero texto o una columna</translation>
    </message>
    <message>
        <source>Nothing analysed yet</source>
        <translation>Todavía no se ha analizado nada</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Analysed: %1</source>
        <translation>Parte analizada: %1</translation>
    </message>
    <message>
        <source>Commas here join digits of comma-separated cells: Paste as Table (%1) or opening the file as .csv reads them apart.</source>
        <translation>Aquí las comas unen dígitos de celdas separadas por comas: «Pegar como tabla» (%1) o abrir el archivo como .csv los lee por separado.</translation>
    </message>
    <message>
        <source>About Vorlind</source>
        <translation>Acerca de Vorlind</translation>
    </message>
    <message>
        <source>Analyse Every Column</source>
        <translation>Analizar cada columna</translation>
    </message>
</context>
<context>
    <name>vorlind::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Keys and figures</source>
        <translation>Teclas y cifras</translation>
    </message>
    <message>
        <source>Vorlind %1</source>
        <translation>Vorlind %1</translation>
    </message>
    <message>
        <source>Paste text and press Go: every number&apos;s first digit other than zero is counted, and the chart sets how often each digit 1 to 9 leads beside the share the logarithmic first-digit law expects.</source>
        <translation>Pegue un texto y pulse «Analizar»: se cuenta la primera cifra distinta de cero de cada número, y el gráfico muestra con qué frecuencia cada cifra del 1 al 9 va en cabeza, junto a la proporción que espera la ley logarítmica de la primera cifra.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>%1: analyse the whole text</source>
        <translation>%1: analizar todo el texto</translation>
    </message>
    <message>
        <source>%1: empty the text box</source>
        <translation>%1: vaciar el cuadro de texto</translation>
    </message>
    <message>
        <source>Analyse the selection or the selected column only</source>
        <translation>Analizar solo la selección o la columna seleccionada</translation>
    </message>
    <message>
        <source>Select the column of the cell at the cursor</source>
        <translation>Seleccionar la columna de la celda del cursor</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Abrir un archivo</translation>
    </message>
    <message>
        <source>Paste as Table: the clipboard&apos;s text read as comma-separated cells</source>
        <translation>Pegar como tabla: el texto del portapapeles leído como celdas separadas por comas</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Find the next number leading with that digit</source>
        <translation>Buscar el siguiente número que empieza por esa cifra</translation>
    </message>
    <message>
        <source>The next or the previous number leading with the digit found</source>
        <translation>El número siguiente o anterior que empieza por la cifra buscada</translation>
    </message>
    <message>
        <source>On to the chart, once it is drawn</source>
        <translation>Pasar al gráfico, una vez dibujado</translation>
    </message>
    <message>
        <source>Left, Right, Home, End</source>
        <translation>Izquierda, Derecha, Inicio, Fin</translation>
    </message>
    <message>
        <source>On the chart: from digit to digit</source>
        <translation>En el gráfico: de cifra en cifra</translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation>Intro, Espacio</translation>
    </message>
    <message>
        <source>On the chart: find the digit&apos;s first number</source>
        <translation>En el gráfico: buscar el primer número de la cifra</translation>
    </message>
    <message>
        <source>Menu key</source>
        <translation>Tecla de menú</translation>
    </message>
    <message>
        <source>The chart&apos;s menu</source>
        <translation>El menú del gráfico</translation>
    </message>
    <message>
        <source>Copy the chart as a picture and its figures as a table</source>
        <translation>Copiar el gráfico como imagen y sus cifras como tabla</translation>
    </message>
    <message>
        <source>Save the chart, the table or the report</source>
        <translation>Guardar el gráfico, la tabla o el informe</translation>
    </message>
    <message>
        <source>Zoom in, zoom out, the desktop&apos;s size</source>
        <translation>Ampliar, reducir, el tamaño del escritorio</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Esta ayuda</translation>
    </message>
    <message>
        <source>What the figures mean</source>
        <translation>Qué significan las cifras</translation>
    </message>
    <message>
        <source>Actual: the share of the values that lead with the digit. Expected: the share the law expects, log10(1 + 1/d), 30.1 % for 1 down to 4.6 % for 9.</source>
        <translation>Real: la proporción de valores que empiezan por la cifra. Esperado: la proporción que espera la ley, log10(1 + 1/d), del 30,1 % para el 1 al 4,6 % para el 9.</translation>
    </message>
    <message>
        <source>z: how many standard errors the digit&apos;s count lies from the expected count; beyond 1.96 either way it is marked, a gap that chance alone gives one time in twenty.</source>
        <translation>z: a cuántos errores estándar está el recuento de la cifra del recuento esperado; más allá de 1,96 en cualquier sentido se marca, una diferencia que el azar solo da una vez de cada veinte.</translation>
    </message>
    <message>
        <source>MAD, the mean absolute deviation of the nine shares: up to 0.006 close conformity, up to 0.012 acceptable, up to 0.015 marginal, above that nonconformity.</source>
        <translation>MAD, la desviación absoluta media de las nueve proporciones: hasta 0,006 conformidad estrecha, hasta 0,012 aceptable, hasta 0,015 marginal, por encima, no conformidad.</translation>
    </message>
    <message>
        <source>Chi-square with 8 degrees of freedom, and its p: how likely a difference this large is if the numbers follow the law. A small p says they do not.</source>
        <translation>Chi cuadrado con 8 grados de libertad, y su p: qué probabilidad tiene una diferencia tan grande si los números siguen la ley. Una p pequeña dice que no la siguen.</translation>
    </message>
    <message>
        <source>Kolmogorov-Smirnov: the largest gap between the running totals of the actual and expected shares, against its 5 % critical value 1.36 / sqrt(N).</source>
        <translation>Kolmogórov-Smirnov: la mayor diferencia entre los totales acumulados de las proporciones reales y esperadas, frente a su valor crítico al 5 % 1,36 / sqrt(N).</translation>
    </message>
    <message>
        <source>With fewer than 300 values every verdict is weak: the chart says so.</source>
        <translation>Con menos de 300 valores todo veredicto es débil: el gráfico lo dice.</translation>
    </message>
</context>
<context>
    <name>vorlind::NumberFinder</name>
    <message>
        <source>Click to find these numbers in the text</source>
        <translation>Haga clic para encontrar estos números en el texto</translation>
    </message>
    <message>
        <source>no number leads with %1 in the text as it is now (the text has changed since the chart was drawn)</source>
        <translation>ningún número empieza por %1 en el texto tal como está (el texto ha cambiado desde que se dibujó el gráfico)</translation>
    </message>
    <message>
        <source>no number leads with %1</source>
        <translation>ningún número empieza por %1</translation>
    </message>
    <message>
        <source>number %1 of %2 leading with %3</source>
        <translation>número %1 de %2 que empiezan por %3</translation>
    </message>
    <message>
        <source> (the text has changed since the chart was drawn, which counted %1)</source>
        <translation> (el texto ha cambiado desde que se dibujó el gráfico, que contaba %1)</translation>
    </message>
    <message>
        <source>, wrapped to the top</source>
        <translation>, de vuelta al principio</translation>
    </message>
    <message>
        <source>, wrapped to the bottom</source>
        <translation>, de vuelta al final</translation>
    </message>
    <message>
        <source>Find Numbers Leading with %1</source>
        <translation>Buscar los números que empiezan por %1</translation>
    </message>
    <message>
        <source>Copy Numbers Leading with %1</source>
        <translation>Copiar los números que empiezan por %1</translation>
    </message>
</context>
<context>
    <name>vorlind::textbox::TextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Pe&amp;gar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select &amp;Column</source>
        <translation>&amp;Seleccionar columna</translation>
    </message>
    <message numerus="yes">
        <source>Column %1 selected: %n cell(s)</source>
        <translation>
            <numerusform>Columna %1 seleccionada: %n celda</numerusform>
            <numerusform>Columna %1 seleccionada: %n celdas</numerusform>
        </translation>
    </message>
    <message>
        <source>No column selected: the line has no tab</source>
        <translation>Ninguna columna seleccionada: la línea no tiene tabulador</translation>
    </message>
</context>
</TS>
