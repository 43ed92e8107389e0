<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="es_ES">
<context>
    <name>frmCalendario</name>
    <message>
        <source>Enero</source>
        <comment>cmbMes(1)</comment>
        <translation>January</translation>
    </message>
    <message>
        <source>Febrero</source>
        <comment>cmbMes(2)</comment>
        <translation>February</translation>
    </message>
    <message>
        <source>Marzo</source>
        <comment>cmbMes(3)</comment>
        <translation>March</translation>
    </message>
    <message>
        <source>Abril</source>
        <comment>cmbMes(4)</comment>
        <translation>April</translation>
    </message>
    <message>
        <source>Mayo</source>
        <comment>cmbMes(5)</comment>
        <translation>May</translation>
    </message>
    <message>
        <source>Junio</source>
        <comment>cmbMes(6)</comment>
        <translation>Juny</translation>
    </message>
    <message>
        <source>Julio</source>
        <comment>cmbMes(7)</comment>
        <translation>July</translation>
    </message>
    <message>
        <source>Agosto</source>
        <comment>cmbMes(8)</comment>
        <translation>August</translation>
    </message>
    <message>
        <source>Septiembre</source>
        <comment>cmbMes(9)</comment>
        <translation>September</translation>
    </message>
    <message>
        <source>Octubre</source>
        <comment>cmbMes(10)</comment>
        <translation>October</translation>
    </message>
    <message>
        <source>Noviembre</source>
        <comment>cmbMes(11)</comment>
        <translation>November</translation>
    </message>
    <message>
        <source>Diciembre</source>
        <comment>cmbMes(12)</comment>
        <translation>December</translation>
    </message>
    <message>
        <source>LUN</source>
        <comment>lblLunes</comment>
        <translation>MON</translation>
    </message>
    <message>
        <source>MAR</source>
        <comment>lblMartes</comment>
        <translation>TUE</translation>
    </message>
    <message>
        <source>MIE</source>
        <comment>lblMiercoles</comment>
        <translation>WED</translation>
    </message>
    <message>
        <source>JUE</source>
        <comment>lblJueves</comment>
        <translation>THU</translation>
    </message>
    <message>
        <source>VIE</source>
        <comment>lblViernes</comment>
        <translation>FRI</translation>
    </message>
    <message>
        <source>SAB</source>
        <comment>lblSabado</comment>
        <translation>SAT</translation>
    </message>
    <message>
        <source>DOM</source>
        <comment>lblDomingo</comment>
        <translation>SUN</translation>
    </message>
    <message>
        <source>Hoy</source>
        <comment>Toolbar1.Buttons(1)</comment>
        <translation>Today</translation>
    </message>
    <message>
        <source>Desactivar Siempre Visible</source>
        <comment>Toolbar1.Buttons(2) on</comment>
        <translation>Floating</translation>
    </message>
    <message>
        <source>Fijar Ventana</source>
        <comment>Toolbar1.Buttons(2) off</comment>
        <translation>Stay On Top</translation>
    </message>
    <message>
        <source>Borrar Nota</source>
        <comment>Toolbar1.Buttons(3)</comment>
        <translation>Delete Note</translation>
    </message>
    <message>
        <source>Alarma</source>
        <comment>Toolbar1.Buttons(4)</comment>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Libreta Telefónica</source>
        <comment>Toolbar1.Buttons(5)</comment>
        <translation>Phone&apos;s Notebook</translation>
    </message>
    <message>
        <source>Ayuda del Programa</source>
        <comment>Toolbar1.Buttons(7)</comment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Versión</source>
        <comment>Toolbar1.Buttons(8)</comment>
        <translation>About</translation>
    </message>
    <message>
        <source>Salir</source>
        <comment>Toolbar1.Buttons(9)</comment>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Año Anterior</source>
        <comment>Command11</comment>
        <translation>Last Year</translation>
    </message>
    <message>
        <source>Mes Anterior</source>
        <comment>Command12</comment>
        <translation>Last Month</translation>
    </message>
    <message>
        <source>Mes Siguiente</source>
        <comment>Command10</comment>
        <translation>Next Month</translation>
    </message>
    <message>
        <source>Año Siguiente</source>
        <comment>Command9</comment>
        <translation>Next Year</translation>
    </message>
    <message>
        <source>Haga clic en el día que quiera colocar una nota.</source>
        <comment>Text2</comment>
        <translation>Press a Day ... if You want to write a note.</translation>
    </message>
    <message>
        <source>Nota</source>
        <comment>TabStrip1(1)</comment>
        <translation>Note</translation>
    </message>
    <message>
        <source>Agenda</source>
        <comment>TabStrip1(2)</comment>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Archivo</source>
        <comment>mnuArchivo</comment>
        <translation>File</translation>
    </message>
    <message>
        <source>Alarma</source>
        <comment>mnuOKalarma</comment>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Añadir Archivo de Texto</source>
        <comment>mnuAbrir</comment>
        <translation>Add Text File</translation>
    </message>
    <message>
        <source>Guardar Nota Como ...</source>
        <comment>mnuGuardar</comment>
        <translation>Save Note As ...</translation>
    </message>
    <message>
        <source>Enviar Nota x E-Mail</source>
        <comment>mnuNotaMail</comment>
        <translation>Send Note x E-Mail</translation>
    </message>
    <message>
        <source>Ir a Fecha ...</source>
        <comment>mnuIr</comment>
        <translation>Go to Date ...</translation>
    </message>
    <message>
        <source>Borrar Nota</source>
        <comment>mnuBorrar</comment>
        <translation>Delete Note</translation>
    </message>
    <message>
        <source>Borrar Notas Anteriores a Hoy</source>
        <comment>mnuAnterior</comment>
        <translation>Delete Notes Before Today</translation>
    </message>
    <message>
        <source>Borrar Todas las Notas</source>
        <comment>mnuTodas</comment>
        <translation>Delete All Notes</translation>
    </message>
    <message>
        <source>Aniversarios y Cumpleaños</source>
        <comment>mnuCitas</comment>
        <translation>Anniversaries and Birthday</translation>
    </message>
    <message>
        <source>Agregar</source>
        <comment>mnuAcita</comment>
        <translation>Add</translation>
    </message>
    <message>
        <source>Borrar</source>
        <comment>mnuBcita</comment>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Buscar</source>
        <comment>mnuBuscarCita</comment>
        <translation>Find</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <comment>mnuImpCita</comment>
        <translation>Print</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <comment>mnuIcita</comment>
        <translation>Show</translation>
    </message>
    <message>
        <source>Imprimir Nota</source>
        <comment>mnuImprimir</comment>
        <translation>Print Note</translation>
    </message>
    <message>
        <source>Imprimir Agenda del Día</source>
        <comment>mnuImpreAgen</comment>
        <translation>print Agenda of the Day</translation>
    </message>
    <message>
        <source>Salir</source>
        <comment>mnuSalir</comment>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <comment>mnuRestore</comment>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Salir</source>
        <comment>mnuexit</comment>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Edición</source>
        <comment>mnuEdicion</comment>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <comment>mnuDeshacer</comment>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Cortar</source>
        <comment>mnuCortar</comment>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copiar</source>
        <comment>mnuCopiar</comment>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Pegar</source>
        <comment>mnuPegar</comment>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Borrar Texto Seleccionado</source>
        <comment>mnuEliminar</comment>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Seleccionar Todo</source>
        <comment>mnuSeleccionar</comment>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Quitar Selección</source>
        <comment>mnuAnular</comment>
        <translation>Undo Select All</translation>
    </message>
    <message>
        <source>Revisar Ortografía</source>
        <comment>mnuOrtogra</comment>
        <translation>Revise Spelling</translation>
    </message>
    <message>
        <source>Convertir Texto Seleccionado</source>
        <comment>mnuConvertir</comment>
        <translation>Convert Selected Text</translation>
    </message>
    <message>
        <source>Mayúsculas</source>
        <comment>mnuMayus</comment>
        <translation>Capital Letter</translation>
    </message>
    <message>
        <source>Minúsculas</source>
        <comment>mnuMinus</comment>
        <translation>Short Letter</translation>
    </message>
    <message>
        <source>Buscar y Reemplazar en Nota Actual</source>
        <comment>mnuBuscarActual</comment>
        <translation>Find Text in Present Note</translation>
    </message>
    <message>
        <source>Buscar Texto en Todas las Notas</source>
        <comment>mnuBuscar</comment>
        <translation>Find Text in All Notes</translation>
    </message>
    <message>
        <source>Sig. Coincidencia en Todas las Notas</source>
        <comment>mnuBuscarSig</comment>
        <translation>Next ...</translation>
    </message>
    <message>
        <source>Añadir Fecha a la Nota</source>
        <comment>mnuFecha</comment>
        <translation>Add Date</translation>
    </message>
    <message>
        <source>Pieles</source>
        <comment>mnuSkin</comment>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Imagen de Fondo</source>
        <comment>mnuPielFoto</comment>
        <translation>Background Picture</translation>
    </message>
    <message>
        <source>Color de Fondo</source>
        <comment>mnuPielColor</comment>
        <translation>Background Color</translation>
    </message>
    <message>
        <source>Dias - Fuente y Tamaño</source>
        <comment>mnuDiasFuente</comment>
        <translation>Days - Font and Size</translation>
    </message>
    <message>
        <source>Fuente Días Hábiles</source>
        <comment>mnuFuenteHabil</comment>
        <translation>Week Font</translation>
    </message>
    <message>
        <source>Fuente Fin de Semana</source>
        <comment>mnuFuenteWeek</comment>
        <translation>Weekend Font</translation>
    </message>
    <message>
        <source>Fuente de la Nota</source>
        <comment>mnuTipo</comment>
        <translation>Note&apos;s Font</translation>
    </message>
    <message>
        <source>Color de Fondo de la Nota</source>
        <comment>mnuFondo</comment>
        <translation>Note&apos;s Background</translation>
    </message>
    <message>
        <source>Herramientas</source>
        <comment>mnuHerramientas</comment>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Configuración</source>
        <comment>mnuConfigura</comment>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Restaurar Valores</source>
        <comment>mnuColorOriginal</comment>
        <translation>Restore Values</translation>
    </message>
    <message>
        <source>Mantenimiento de Agenda</source>
        <comment>mnuMantener</comment>
        <translation>Maintenance of Agenda</translation>
    </message>
    <message>
        <source>Sonido Alarma Horaria</source>
        <comment>mnuAlarmaHora</comment>
        <translation>Sound for Hour&apos;s Alarms</translation>
    </message>
    <message>
        <source>Melodía para la Alarma</source>
        <comment>mnuMelodia</comment>
        <translation>Melody for the Alarm</translation>
    </message>
    <message>
        <source>Siempre Visible</source>
        <comment>mnuFijar</comment>
        <translation>Stay on Top</translation>
    </message>
    <message>
        <source>Ejecutar al Inicio</source>
        <comment>mnuInicio</comment>
        <translation>Execute to the Beginning</translation>
    </message>
    <message>
        <source>Reloj Inicio Aplicación</source>
        <comment>mnuInicioReloj</comment>
        <translation>Clock Begins Application</translation>
    </message>
    <message>
        <source>Tiempo Conexión al Inicio</source>
        <comment>mnuConexionInicio</comment>
        <translation>Time Connection to the Beginning</translation>
    </message>
    <message>
        <source>Lunes a Domingo</source>
        <comment>mnuLunDom</comment>
        <translation>Monday To Sunday</translation>
    </message>
    <message>
        <source>Domingo a Sábado</source>
        <comment>mnuDomSab</comment>
        <translation>Sunday to Saturday</translation>
    </message>
    <message>
        <source>Solapa Agenda</source>
        <comment>mnuSolAge</comment>
        <translation>Tab Schedule</translation>
    </message>
    <message>
        <source>Solapa Nota</source>
        <comment>mnuSolNota</comment>
        <translation>Tab Note</translation>
    </message>
    <message>
        <source>Lenguaje</source>
        <comment>mnuIdioma</comment>
        <translation>Language</translation>
    </message>
    <message>
        <source>Español</source>
        <comment>mnuEspaniol</comment>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Inglés</source>
        <comment>mnuIngles</comment>
        <translation>English</translation>
    </message>
    <message>
        <source>Francés</source>
        <comment>mnuFrances</comment>
        <translation>French</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>mnuItaliano</comment>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Portugués</source>
        <comment>mnuPortugues</comment>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Cifrar el Texto de la Nota</source>
        <comment>mnuCifrar</comment>
        <translation>Code the Note</translation>
    </message>
    <message>
        <source>Descifrar el Texto de la Nota</source>
        <comment>mnuDescifrar</comment>
        <translation>Decode the Note</translation>
    </message>
    <message>
        <source>Abrir Sitios Web</source>
        <comment>mnuOpenNet</comment>
        <translation>Open Web Sites</translation>
    </message>
    <message>
        <source>Programador de Tareas</source>
        <comment>mnuTarea</comment>
        <translation>Programmer of Tasks</translation>
    </message>
    <message>
        <source>Libreta Telefónica</source>
        <comment>mnuLibreta</comment>
        <translation>Phone&apos;s Notebook</translation>
    </message>
    <message>
        <source>Empleo de la Memoria del Sistema</source>
        <comment>mnuMemoria</comment>
        <translation>Use of the System&apos;s Memory</translation>
    </message>
    <message>
        <source>Visualizador de Imágenes</source>
        <comment>mnuViewer</comment>
        <translation>Images Viewer</translation>
    </message>
    <message>
        <source>Eliminar Procesos Activos</source>
        <comment>mnuMata</comment>
        <translation>Kill Active Processes</translation>
    </message>
    <message>
        <source>Internet Tiempo de Conexión</source>
        <comment>mnuOnLineTimer</comment>
        <translation>Internet Time of Connection</translation>
    </message>
    <message>
        <source>Reloj</source>
        <comment>mnuHoraFecha</comment>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Accesos Directos</source>
        <comment>mnuWin</comment>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Calculadora</source>
        <comment>mnuCalcula</comment>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Block de Notas</source>
        <comment>mnuBlock</comment>
        <translation>Notepad</translation>
    </message>
    <message>
        <source>Diagnóstico de Hardware</source>
        <comment>mnuHardware</comment>
        <translation>Diagnosis of Hardware</translation>
    </message>
    <message>
        <source>Información del Sistema</source>
        <comment>mnuInfoSystema</comment>
        <translation>System&apos;s Information</translation>
    </message>
    <message>
        <source>Enviar Correo</source>
        <comment>mnuMailto</comment>
        <translation>Send Mail</translation>
    </message>
    <message>
        <source>Ventana D.O.S.</source>
        <comment>mnuDOS</comment>
        <translation>Window D.O.S.</translation>
    </message>
    <message>
        <source>Apagar Sistema</source>
        <comment>mnuApagar</comment>
        <translation>Shut Down System</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <comment>mnuAyuda</comment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Uso del Programa</source>
        <comment>mnuHelp</comment>
        <translation>How To Use</translation>
    </message>
    <message>
        <source>Versión de Varen&apos;s Calendar</source>
        <comment>mnuAcerca</comment>
        <translation>About Varen&apos;s Calendar</translation>
    </message>
    <message>
        <source>Sitio Web del Autor</source>
        <comment>mnuWWW</comment>
        <translation>Author&apos;s Web Site</translation>
    </message>
    <message>
        <source>Correo del Autor</source>
        <comment>mnuMail</comment>
        <translation>Author&apos;s E-Mail</translation>
    </message>
</context>
<context>
    <name>lengua</name>
    <message>
        <source>Archivos de Texto (*.TXT)|*.TXT</source>
        <comment>7</comment>
        <translation>Text Files (*.TXT)|*.TXT</translation>
    </message>
    <message>
        <source>El tamaño del archivo a insertar supera la capacidad permitida del cuadro de notas ... ¿Quieres insertar los primeros ~28Kb del archivo de todas formas?</source>
        <comment>8</comment>
        <translation>The size of the file to insert overcomes the allowed capacity of the square of notes . . . Do you want to insert the first ones ~28Kb of the file in all ways?</translation>
    </message>
    <message>
        <source>La suma del contenido del cuadro de texto más el tamaño del archivo a insertar supera la capacidad permitida del cuadro de notas (~28Kb.)... ¿Quieres insertar sólo parte del archivo de todas formas?</source>
        <comment>9</comment>
        <translation>The sum of the content of the text square, more the size of the file to insert, overcomes the allowed capacity of the square of notes (~28Kb. ). . . Do you want to only insert part of the file in all ways?</translation>
    </message>
    <message>
        <source>El cuadro de texto alcanzó el máximo permitido. No se puede insertar ningún archivo !! </source>
        <comment>10</comment>
        <translation>The text square reached the allowed maximum. You cannot insert any file !!</translation>
    </message>
    <message>
        <source>Tamaño Máximo Permitido en Cuadro de Notas (~28Kb.)</source>
        <comment>10 title</comment>
        <translation>Allowed Maximum Size in Square of Notes (~28Kb.)</translation>
    </message>
    <message>
        <source>Finalizada la búsqueda del texto %1</source>
        <comment>13</comment>
        <translation>End Search of %1</translation>
    </message>
    <message>
        <source>BUSCAR TEXTO</source>
        <comment>40</comment>
        <translation>FIND TEXT</translation>
    </message>
    <message>
        <source>IMPORTANTE: el texto a cifrar no debe superar los 6144 caracteres (6 Kb.), ya que al codificarlo, aumenta el tamaño del archivo resultante, por lo tanto podría superar los 28000 caracteres (~28Kb.) permitidos para el cuadro de notas, y hacer irrecuperable el texto</source>
        <comment>18</comment>
        <translation>IMPORTANT: the text to cipher should not overcome the 6144 characters (6 Kb.), since when coding it, the size of the resulting file increases, therefore it could overcome the 28000 characters (~28Kb.) allowed for the square of notes, and to make unrecoverable the text</translation>
    </message>
    <message>
        <source>CIFRAR TEXTO</source>
        <comment>18 title</comment>
        <translation>CIPHER TEXT</translation>
    </message>
    <message>
        <source>Se ha guardado la nota actual en: %1</source>
        <comment>20</comment>
        <translation>The current note has been saved in: %1</translation>
    </message>
    <message>
        <source>Archivos de Audio WAV|*.WAV</source>
        <comment>21</comment>
        <translation>Files of Audio WAV|*.WAV</translation>
    </message>
    <message>
        <source>Imagenes Mapa de Bits|*.BMP|Imagenes JPG|*.JPG|Imagenes JPEG|*.JPEG|Imagenes Windows Metafiles|*.WMF|Imagenes GIF|*.GIF|Iconos de Imagenes|*.ICO</source>
        <comment>23</comment>
        <translation>Images Bits Map|*.BMP|Images JPG|*.JPG|Images JPEG|*.JPEG|Images Windows Metafiles|*.WMF|Images GIF|*.GIF|Icons of Images|*.ICO</translation>
    </message>
    <message>
        <source>Se eliminarán todos las notas... ¿Quieres borrarlas?</source>
        <comment>31</comment>
        <translation>All the notes will be eliminated... Do you want to erase them?</translation>
    </message>
    <message>
        <source>Se eliminarán todos las notas anteriores a hoy...</source>
        <comment>32</comment>
        <translation>All the notes before today will be eliminated...</translation>
    </message>
    <message>
        <source>¿Quieres borrarlas?</source>
        <comment>32 question</comment>
        <translation>Do you want to erase them?</translation>
    </message>
    <message>
        <source>Se ha alcanzado el tamaño máximo para el cuadro de notas</source>
        <comment>34</comment>
        <translation>The maximum size has been reached for the square of notes</translation>
    </message>
    <message>
        <source>Desactivar Siempre Visible</source>
        <comment>36</comment>
        <translation>Floating</translation>
    </message>
    <message>
        <source>Siempre Visible</source>
        <comment>37</comment>
        <translation>Stay On Top</translation>
    </message>
    <message>
        <source>Ingrese el texto que desea buscar en todas las notas</source>
        <comment>40 prompt</comment>
        <translation>Find text in all notes</translation>
    </message>
    <message>
        <source>No se encontró el texto %1</source>
        <comment>42</comment>
        <translation>Text %1 Not Found</translation>
    </message>
    <message>
        <source>Sólo se almacenarán 28000 caracteres en el cuadro de notas</source>
        <comment>44</comment>
        <translation>28000 characters will only be stored in the square of notes</translation>
    </message>
    <message>
        <source>Guardar la Nota en un Archivo Externo</source>
        <comment>48</comment>
        <translation>Keep the Note in a External File</translation>
    </message>
    <message>
        <source>Buscar y Reemplazar ...</source>
        <comment>49 Form9</comment>
        <translation>Find &amp; Replace ...</translation>
    </message>
    <message>
        <source>Buscar</source>
        <comment>49 Command1</comment>
        <translation>Find Text</translation>
    </message>
    <message>
        <source>Buscar Siguiente</source>
        <comment>49 Command2</comment>
        <translation>Find Next</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <comment>49 Command3</comment>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Reemplazar Todas</source>
        <comment>49 Command4</comment>
        <translation>Replace All</translation>
    </message>
    <message>
        <source>Buscar</source>
        <comment>49 Label1</comment>
        <translation>Find</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <comment>49 Label2</comment>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Volver</source>
        <comment>49 Command5</comment>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ingrese la fecha a la que quiere ir.(Ej: 08012003)</source>
        <comment>50</comment>
        <translation>Enter the date to which wants to go.(Ex: 08012003)</translation>
    </message>
    <message>
        <source>Ir a Fecha ...</source>
        <comment>50 title</comment>
        <translation>Go to Date ...</translation>
    </message>
</context>
<context>
    <name>varen::calendar::DayKeeper</name>
    <message>
        <source>No se puede leer %1 (%2): la nota no se abre y queda como está.</source>
        <translation>%1 cannot be read (%2): the note is not opened and stays as it is.</translation>
    </message>
    <message>
        <source>%1 no es texto UTF-8 válido: la nota se muestra sólo para lectura y queda como está.</source>
        <translation>%1 is not valid UTF-8 text: the note is shown read-only and stays as it is.</translation>
    </message>
    <message>
        <source>%1 es demasiado grande para ser una agenda (%2 bytes): no se abre y queda como está.</source>
        <translation>%1 is too large to be an agenda (%2 bytes): it is not opened and stays as it is.</translation>
    </message>
    <message>
        <source>No se puede leer %1 (%2): la agenda no se abre y queda como está.</source>
        <translation>%1 cannot be read (%2): the agenda is not opened and stays as it is.</translation>
    </message>
    <message>
        <source>%1 no es texto UTF-8 válido: la agenda se muestra sólo para lectura y queda como está.</source>
        <translation>%1 is not valid UTF-8 text: the agenda is shown read-only and stays as it is.</translation>
    </message>
    <message>
        <source>%1 tiene texto que la agenda no puede repartir en sus horas sin perderlo: se muestra sólo para lectura y queda como está.</source>
        <translation>%1 holds text that the agenda cannot place in its hours without losing it: it is shown read-only and stays as it is.</translation>
    </message>
    <message>
        <source>No se pudo guardar %1:
%2

Sí: intentarlo otra vez.
No: descartar los cambios de este día.
Cancelar: quedarse en este día, con el texto en pantalla.</source>
        <translation>Could not save %1:
%2

Yes: try again.
No: discard this day&apos;s changes.
Cancel: stay on this day, with the text on screen.</translation>
    </message>
    <message>
        <source>Agenda %1:</source>
        <translation>Agenda %1:</translation>
    </message>
    <message>
        <source>Nota %1:</source>
        <translation>Note %1:</translation>
    </message>
    <message>
        <source>No se puede leer la carpeta de las notas %1: los días no muestran sus notas y no se puede guardar ninguna hasta que se pueda leer.</source>
        <translation>The notes folder %1 cannot be read: the days do not show their notes and none can be saved until it can be read.</translation>
    </message>
    <message>
        <source>%1 es demasiado grande para ser una nota (%2 bytes): no se abre y queda como está.</source>
        <translation>%1 is too large to be a note (%2 bytes): it is not opened and stays as it is.</translation>
    </message>
</context>
<context>
    <name>varen::calendar::HousekeepingCommands</name>
    <message>
        <source>El valor asignado a Fecha no es una fecha válida.</source>
        <translation>The value assigned to Date is not a valid date.</translation>
    </message>
    <message>
        <source>ALARMA</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>YA HAY CONFIGURADA UNA ALARMA PARA DICHA HORA</source>
        <translation>THERE IS ALREADY CONFIGURED AN ALARM FOR THIS HOUR</translation>
    </message>
    <message>
        <source>DESEA BORRARLA Y ALMACENAR LA NUEVA ?              </source>
        <translation>DO YOU WANT TO ERASE IT AND TO STORE THE NEW ONE ?             </translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Si desea eliminar todas la notas haga clic en SI</source>
        <translation>If you want to eliminate all the notes, press YES</translation>
    </message>
    <message>
        <source>Si desea conservar las notas ya guardadas haga clic en NO</source>
        <translation>If you want to keep the notes already stored, press NO</translation>
    </message>
    <message>
        <source>No se pudo quitar todo; lo que queda no se ha borrado:</source>
        <translation>Not everything could be removed; what is left was not deleted:</translation>
    </message>
    <message>
        <source>No se pudo leer la carpeta de notas; se ha dejado como estaba:</source>
        <translation>The notes folder could not be read; it was left as it was:</translation>
    </message>
    <message>
        <source>Estas notas no se pudieron mover a la carpeta de notas conservadas y siguen en la carpeta de notas:</source>
        <translation>These notes could not be moved to the folder of kept notes and are still in the notes folder:</translation>
    </message>
    <message>
        <source>Estas notas no se pudieron borrar y siguen en la carpeta de notas:</source>
        <translation>These notes could not be deleted and are still in the notes folder:</translation>
    </message>
    <message>
        <source>Las notas conservadas están en:</source>
        <translation>The kept notes are in:</translation>
    </message>
    <message>
        <source>Estas carpetas no se pudieron quitar:</source>
        <translation>These folders could not be removed:</translation>
    </message>
    <message>
        <source>No se pudieron leer los ajustes; se han dejado en:</source>
        <translation>The settings could not be read; they were left in:</translation>
    </message>
    <message>
        <source>Los ajustes dañados se conservan aparte en:</source>
        <translation>The damaged settings are kept aside in:</translation>
    </message>
    <message>
        <source>Los ajustes guardados estaban dañados; se conservan aparte, sin borrarlos.</source>
        <translation>The stored settings were damaged; they are kept aside, not deleted.</translation>
    </message>
</context>
<context>
    <name>varen::reminders::frmAlarma</name>
    <message>
        <source>HOLA</source>
        <translation>HELLO</translation>
    </message>
    <message>
        <source>INGRESE EL TEXTO A RECORDAR</source>
        <translation>ENTER THE TEXT TO REMEMBER</translation>
    </message>
    <message>
        <source>INGRESAR FECHA Y HORA</source>
        <translation>ENTER DATE AND HOUR</translation>
    </message>
    <message>
        <source>ALARMA</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>YA HAY CONFIGURADA UNA ALARMA PARA DICHA HORA</source>
        <translation>THERE IS ALREADY CONFIGURED AN ALARM FOR THIS HOUR</translation>
    </message>
    <message>
        <source>DESEA BORRARLA Y ALMACENAR LA NUEVA ?              </source>
        <translation>DO YOU WANT TO ERASE IT AND TO STORE THE NEW ONE ?             </translation>
    </message>
    <message>
        <source>No se pudo guardar la alarma %1:
%2</source>
        <translation>The alarm %1 could not be stored:
%2</translation>
    </message>
    <message>
        <source>Estas alarmas vencieron mientras el programa estaba cerrado:</source>
        <translation>These alarms fell due while the program was closed:</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>varen::reminders::MomentBoxes</name>
    <message>
        <source>Fecha u Hora no Valida</source>
        <translation>The value assigned at date or hour, is not valid</translation>
    </message>
    <message>
        <source>Año</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Mes</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Día</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minutos</source>
        <translation>Minutes</translation>
    </message>
</context>
<context>
    <name>varen::reminders::frmTarea</name>
    <message>
        <source>LUEGO SELECCIONE LA TAREA A EJECUTAR</source>
        <translation>AFTER SELECT THE TASK TO EXECUTE</translation>
    </message>
    <message>
        <source>INGRESE 1º FECHA Y HORA</source>
        <translation>ENTER 1º DATE AND HOUR</translation>
    </message>
    <message>
        <source>EXAMINAR</source>
        <translation>EXAMINE</translation>
    </message>
    <message>
        <source>La tarea:</source>
        <translation>The task:</translation>
    </message>
    <message>
        <source>No se ha cumplido !!!</source>
        <translation>Has not been completed !!!</translation>
    </message>
    <message>
        <source>Desea ejecutar ?</source>
        <translation>You want to execute ?</translation>
    </message>
    <message>
        <source>No se pudo guardar la tarea:
%1</source>
        <translation>The task could not be stored:
%1</translation>
    </message>
</context>
<context>
    <name>varen::reminders::TaskScheduler</name>
    <message>
        <source>No se pudo abrir la tarea:</source>
        <translation>The task could not be opened:</translation>
    </message>
    <message>
        <source>No se encuentra el archivo de la tarea:</source>
        <translation>The file of the task cannot be found:</translation>
    </message>
</context>
<context>
    <name>varen::notetools::frmImprimir</name>
    <message>
        <source>Seleccione Tamaño del Papel</source>
        <translation>Select the Size of the Paper</translation>
    </message>
    <message>
        <source>Cancele con Esc</source>
        <translation>Cancel with Esc</translation>
    </message>
</context>
<context>
    <name>varen::notetools::PrintEngine</name>
    <message>
        <source>No hay ninguna impresora instalada.
¿Desea guardar la impresión como archivo PDF?</source>
        <translation>No printer is installed.
Do you want to save the printout as a PDF file?</translation>
    </message>
    <message>
        <source>No se pudo imprimir en %1.</source>
        <translation>Could not print to %1.</translation>
    </message>
    <message>
        <source>No se pudo terminar la impresión.</source>
        <translation>The printout could not be finished.</translation>
    </message>
</context>
<context>
    <name>varen::contacts::frmCita</name>
    <message>
        <source>Escriba el texto que desea almacenar y haga clic en OK u oprima Esc para Cancelar</source>
        <translation>Write the text that you want to store and make click in OK or press Esc to Cancel</translation>
    </message>
    <message>
        <source>Texto de la cita</source>
        <translation>Appointment text</translation>
    </message>
</context>
<context>
    <name>varen::contacts::AnniversaryCommands</name>
    <message>
        <source>Ingrese Texto</source>
        <translation>Enter Text</translation>
    </message>
    <message>
        <source>Buscar Aniversario</source>
        <translation>Find Anniversary</translation>
    </message>
    <message>
        <source>Buscar Cita</source>
        <translation>Look for Appointment</translation>
    </message>
    <message>
        <source>DESEA SEGUIR BUSCANDO ?              </source>
        <translation>YOU WANT TO CONTINUE LOOKING FOR ?              </translation>
    </message>
    <message>
        <source>Finalizada la búsqueda del texto: </source>
        <translation>Concluded the search of the text: </translation>
    </message>
    <message>
        <source>Texto No encontrado         </source>
        <translation>Not found text         </translation>
    </message>
    <message>
        <source>Aniversarios y Cumpleaños</source>
        <translation>Anniversaries and Birthday</translation>
    </message>
    <message>
        <source>No se pudo borrar %1:
%2</source>
        <translation>%1 could not be deleted:
%2</translation>
    </message>
    <message>
        <source>No se puede leer %1: el aniversario queda como está.</source>
        <translation>%1 cannot be read: the anniversary stays as it is.</translation>
    </message>
</context>
<context>
    <name>varen::contacts::frmTab</name>
    <message>
        <source>Teléfono</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Teléfono / Fax</source>
        <translation>Phone / Fax</translation>
    </message>
    <message>
        <source>Celular / Beeper</source>
        <translation>Cellular Phone / Beeper</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Mailing Address</translation>
    </message>
    <message>
        <source>Ciudad</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Provincia / Estado</source>
        <translation>Province / State</translation>
    </message>
    <message>
        <source>Código Postal</source>
        <translation>Zip Code</translation>
    </message>
    <message>
        <source>Pais</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Apuntes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Cumpleaños</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>Haga clic para seleccionar una Imagen</source>
        <translation>Make click to select an Image</translation>
    </message>
    <message>
        <source>Nuevo Contacto</source>
        <translation>New Contact</translation>
    </message>
    <message>
        <source>Borrar Contacto</source>
        <translation>Delete Contact</translation>
    </message>
    <message>
        <source>Imprimir Libreta de Contactos</source>
        <translation>Print Contacts</translation>
    </message>
    <message>
        <source>Ingrese el Nombre</source>
        <translation>Input the Name</translation>
    </message>
    <message>
        <source>%1 es demasiado grande para ser una página de contactos: queda como está.</source>
        <translation>%1 is too large to be a page of contacts: it stays as it is.</translation>
    </message>
    <message>
        <source>No se puede leer %1: la página se muestra sólo para lectura y queda como está.</source>
        <translation>%1 cannot be read: the page is shown read-only and stays as it is.</translation>
    </message>
    <message>
        <source>Nuevo Contacto</source>
        <comment>input title</comment>
        <translation>New Contact</translation>
    </message>
    <message>
        <source>Contactos</source>
        <translation>Contacts</translation>
    </message>
</context>
<context>
    <name>varen::notetools::CipherCommands</name>
    <message>
        <source>Ingrese un número entre 1 y 999</source>
        <translation>Enter a number between 1 and 999</translation>
    </message>
    <message>
        <source>No olvide dicho número, caso contrario, no podrá recuperar el texto de la nota</source>
        <translation>you don&apos;t forget this number, otherwise, won&apos;t be able to recover the text of the note !!</translation>
    </message>
    <message>
        <source>IMPORTANTE: el texto a cifrar no debe superar los 6144 caracteres (6 Kb.), ya que al codificarlo, aumenta el tamaño del archivo resultante, por lo tanto podría superar los 28000 caracteres (~28Kb.) permitidos para el cuadro de notas, y hacer irrecuperable el texto</source>
        <translation>IMPORTANT: the text to cipher should not overcome the 6144 characters (6 Kb.), since when coding it, the size of the resulting file increases, therefore it could overcome the 28000 characters (~28Kb.) allowed for the square of notes, and to make unrecoverable the text</translation>
    </message>
    <message>
        <source>CIFRAR TEXTO</source>
        <translation>CIPHER TEXT</translation>
    </message>
    <message>
        <source>Ingrese el código que utilizó para cifrar el texto</source>
        <translation>Enter the code that used to cipher the text</translation>
    </message>
    <message>
        <source>DESCIFRAR TEXTO</source>
        <translation>DECIPHER TEXT</translation>
    </message>
    <message>
        <source>La nota tiene caracteres que el cifrado no puede representar: la nota queda como está.</source>
        <translation>The note holds characters the cipher cannot represent: the note stays as it is.</translation>
    </message>
</context>
<context>
    <name>varen::notetools::NoteEditCommands</name>
    <message>
        <source>Pegue la Nota con CTRL + V ( o clic derecho - Pegar ) en el cuerpo del Mensaje de su Cliente de Correo</source>
        <translation>Oppress the combination CTRL + V ( or right click - Paste ) in the body of your mail client&apos;s message</translation>
    </message>
    <message>
        <source>No se puede leer %1 (%2): no se inserta nada.</source>
        <translation>%1 cannot be read (%2): nothing is inserted.</translation>
    </message>
    <message>
        <source>%1 no es un archivo de texto: no se inserta nada.</source>
        <translation>%1 is not a text file: nothing is inserted.</translation>
    </message>
    <message>
        <source>No se pudo guardar la nota en %1 (%2): la nota sigue en el cuadro de notas.</source>
        <translation>The note could not be saved in %1 (%2): the note is still in the note box.</translation>
    </message>
    <message>
        <source>No se encontró un programa de correo para escribir el mensaje.</source>
        <translation>No mail program was found to write the message.</translation>
    </message>
    <message>
        <source>No está instalado el diccionario del idioma actual: la nota queda como está.</source>
        <translation>The dictionary of the current language is not installed: the note stays as it is.</translation>
    </message>
</context>
<context>
    <name>varen::notetools::NoteSearchCommands</name>
    <message>
        <source>%1 notas no se pudieron buscar: no se pueden leer o son demasiado grandes para ser notas.</source>
        <translation>%1 notes could not be searched: they cannot be read or are too large to be notes.</translation>
    </message>
</context>
<context>
    <name>varen::notetools::Form9</name>
    <message>
        <source>Finalizada la búsqueda del texto </source>
        <translation>End Search of </translation>
    </message>
    <message>
        <source>El cuadro de texto alcanzó el máximo permitido</source>
        <translation>The text square reached the allowed maximum</translation>
    </message>
    <message>
        <source>Reemplazando todas las ocurrencias del texto ...</source>
        <translation>Replacing all the occurrences of the text ...</translation>
    </message>
    <message>
        <source>BUSCAR TEXTO</source>
        <translation>FIND TEXT</translation>
    </message>
    <message>
        <source>Realizados %1 reemplazos en %2 seg.</source>
        <translation>%1 substitutions have been made in %2 sec.</translation>
    </message>
</context>
<context>
    <name>varen::notetools::SpellingDialog</name>
    <message>
        <source>Revisar Ortografía</source>
        <translation>Revise Spelling</translation>
    </message>
    <message>
        <source>No está en el diccionario:</source>
        <translation>Not in the dictionary:</translation>
    </message>
    <message>
        <source>Sugerencias:</source>
        <translation>Suggestions:</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Omitir Todas</source>
        <translation>Ignore All</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>La revisión ortográfica ha finalizado.</source>
        <translation>The spelling check is finished.</translation>
    </message>
    <message>
        <source>No se pudo guardar la lista de palabras propias (%1): la palabra vale sólo en esta revisión.</source>
        <translation>The personal word list could not be saved (%1): the word counts for this check only.</translation>
    </message>
</context>
<context>
    <name>varen::reminders::frmHora</name>
    <message>
        <source>Doble clic para Salir</source>
        <translation>Double click to Exit</translation>
    </message>
</context>
<context>
    <name>varen::reminders::onLineTimer</name>
    <message>
        <source>Doble clic para Salir</source>
        <translation>Double click to Exit</translation>
    </message>
    <message>
        <source>No se pudo escribir el registro de conexiones:
%1</source>
        <translation>The connection log could not be written:
%1</translation>
    </message>
</context>
<context>
    <name>varen::reminders::ConnectionLog</name>
    <message>
        <source>no se puede leer</source>
        <translation>cannot be read</translation>
    </message>
</context>
<context>
    <name>varen::utilities::FrmPost</name>
    <message>
        <source>Siempre Visible</source>
        <translation>Always Visible</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Texto de la nota adhesiva</source>
        <translation>Text of the sticky note</translation>
    </message>
</context>
<context>
    <name>varen::utilities::MemoryLines</name>
    <message>
        <source>Memoria Fisica Usada (RAM) : </source>
        <translation>Physical Memory Used (RAM) : </translation>
    </message>
    <message>
        <source>Memoria Virtual Usada : </source>
        <translation>Virtual Memory Used: </translation>
    </message>
    <message>
        <source>Archivo de Paginacion Usado : </source>
        <translation>Total Page File Used : </translation>
    </message>
    <message>
        <source>   Total =&gt; </source>
        <translation>   Total =&gt; </translation>
    </message>
</context>
<context>
    <name>varen::utilities::frmMata</name>
    <message>
        <source>Haz doble clic para eliminar un proceso !!!</source>
        <translation>Make double click to eliminate a process !!!</translation>
    </message>
    <message>
        <source>No se permite terminar estos procesos:</source>
        <translation>These processes may not be ended:</translation>
    </message>
    <message>
        <source>El programa %1 ya no está en ejecución.</source>
        <translation>The program %1 is no longer running.</translation>
    </message>
    <message>
        <source>Procesos</source>
        <translation>Processes</translation>
    </message>
</context>
<context>
    <name>varen::core::WriteFailure</name>
    <message>
        <source>No se pudo guardar %1:
%2</source>
        <translation>Could not save %1:
%2</translation>
    </message>
</context>
<context>
    <name>varen::utilities::frmNetOpen</name>
    <message>
        <source>No se pudieron abrir estas direcciones:</source>
        <translation>These addresses could not be opened:</translation>
    </message>
    <message>
        <source>Sitio %1</source>
        <translation>Site %1</translation>
    </message>
    <message>
        <source>Abrir el sitio %1</source>
        <translation>Open site %1</translation>
    </message>
    <message>
        <source>Abrir los sitios marcados</source>
        <translation>Open the checked sites</translation>
    </message>
</context>
<context>
    <name>varen::utilities::LauncherCommands</name>
    <message>
        <source>No se encontró ninguno de estos programas: %1</source>
        <translation>None of these programs was found: %1</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa: %1</source>
        <translation>The program could not be started: %1</translation>
    </message>
    <message>
        <source>No se pudo abrir: %1</source>
        <translation>Could not open: %1</translation>
    </message>
    <message>
        <source>¿Desea apagar el sistema?</source>
        <translation>Do you want to shut down the system?</translation>
    </message>
    <message>
        <source>No se encontró el archivo de ayuda: %1</source>
        <translation>The help file was not found: %1</translation>
    </message>
</context>
<context>
    <name>varen::utilities::frmVisualiza</name>
    <message>
        <source>No se puede leer la carpeta: %1</source>
        <translation>The folder cannot be read: %1</translation>
    </message>
    <message>
        <source>No se puede mostrar la imagen: %1</source>
        <translation>The picture cannot be shown: %1</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Archivos</source>
        <translation>Files</translation>
    </message>
</context>
<context>
    <name>varen::utilities::frmCache</name>
    <message>
        <source>No se pudo abrir: %1</source>
        <translation>Could not open: %1</translation>
    </message>
</context>
<context>
    <name>varen::core::Metafile</name>
    <message>
        <source>El archivo está cortado.</source>
        <translation>The file is cut short.</translation>
    </message>
    <message>
        <source>No es un metarchivo de Windows.</source>
        <translation>It is not a Windows metafile.</translation>
    </message>
    <message>
        <source>El archivo está dañado: un registro pasa de su final.</source>
        <translation>The file is damaged: a record runs past its end.</translation>
    </message>
    <message>
        <source>El metarchivo no dice su tamaño.</source>
        <translation>The metafile does not give its size.</translation>
    </message>
</context>
<context>
    <name>varen::core::PictureReader</name>
    <message>
        <source>El metarchivo es demasiado grande.</source>
        <translation>The metafile is too large.</translation>
    </message>
    <message>
        <source>No hay memoria para dibujar el metarchivo.</source>
        <translation>There is not enough memory to draw the metafile.</translation>
    </message>
</context>
<context>
    <name>varen::i18n::AppearanceCommands</name>
    <message>
        <source>No se pudo mostrar la imagen %1:
%2</source>
        <translation>Could not show the picture %1:
%2</translation>
    </message>
    <message>
        <source>No se pudo quitar el inicio automático %1:
%2</source>
        <translation>Could not remove the start at login %1:
%2</translation>
    </message>
    <message>
        <source>Los cambios surtirán efecto la próxima vez que inicie la Aplicación</source>
        <translation>The changes will provide effect next time that begins the Application</translation>
    </message>
    <message>
        <source>Atención !!!</source>
        <translation>Attention !!!</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1</source>
        <translation>Could not create the folder %1</translation>
    </message>
    <message>
        <source>No es un archivo</source>
        <translation>It is not a file</translation>
    </message>
    <message>
        <source>El archivo no existe</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>El organizador ya se ejecuta al inicio con los datos de %1.
¿Ejecutarlo al inicio con estos datos en su lugar?</source>
        <translation>The organiser already runs at login with the data of %1.
Run it at login with this data instead?</translation>
    </message>
    <message>
        <source>El fondo no puede mostrar esta clase de imagen: %1</source>
        <translation>The background cannot show this kind of picture: %1</translation>
    </message>
</context>
<context>
    <name>varen::core::QtDialogs</name>
    <message>
        <source>Color...</source>
        <translation>Colour...</translation>
    </message>
</context>
<context>
    <name>varen::exchange::BackupKeeper</name>
    <message>
        <source>No se puede crear la carpeta %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>No se pudo hacer la copia de seguridad de hoy:</source>
        <translation>Today&apos;s backup could not be made:</translation>
    </message>
    <message>
        <source>No se puede escribir en la carpeta de copias %1</source>
        <translation>Cannot write to the backups folder %1</translation>
    </message>
    <message>
        <source>%1 no es una copia de los datos</source>
        <translation>%1 is not a backup of the data</translation>
    </message>
    <message>
        <source>No se puede leer la copia %1: %2</source>
        <translation>Cannot read the backup %1: %2</translation>
    </message>
    <message>
        <source>La copia %1 no se puede restaurar: %2. Los datos actuales no se han tocado.</source>
        <translation>The backup %1 cannot be restored: %2. The present data has not been touched.</translation>
    </message>
    <message>
        <source>No se pudo guardar una copia de los datos actuales: %1. Los datos actuales no se han tocado.</source>
        <translation>A backup of the present data could not be kept: %1. The present data has not been touched.</translation>
    </message>
    <message>
        <source>La copia no se pudo preparar: %1. Los datos actuales no se han tocado.</source>
        <translation>The backup could not be prepared: %1. The present data has not been touched.</translation>
    </message>
    <message>
        <source>No se puede mover %1</source>
        <translation>Cannot move %1</translation>
    </message>
    <message>
        <source>No se puede colocar %1</source>
        <translation>Cannot put %1 in place</translation>
    </message>
    <message>
        <source>La copia no se pudo restaurar: %1. Los datos actuales siguen en su sitio y en la copia %2.</source>
        <translation>The backup could not be restored: %1. The present data is still in place and in the backup %2.</translation>
    </message>
    <message>
        <source>No se pudo hacer la copia de seguridad previa; no se importó nada: %1</source>
        <translation>The backup before the import could not be made; nothing was imported: %1</translation>
    </message>
    <message>
        <source>La copia de seguridad se hizo sin esto:</source>
        <translation>The backup was made without these:</translation>
    </message>
</context>
<context>
    <name>varen::exchange::CommandLine</name>
    <message>
        <source>No se pudo hacer la copia de seguridad: %1</source>
        <translation>The backup could not be made: %1</translation>
    </message>
    <message>
        <source>Uso: varen --backup | --export-ical ARCHIVO | --import-ical ARCHIVO | --export-vcard ARCHIVO | --import-vcard ARCHIVO</source>
        <translation>Usage: varen --backup | --export-ical FILE | --import-ical FILE | --export-vcard FILE | --import-vcard FILE</translation>
    </message>
    <message>
        <source>El calendario está abierto con estos datos (%1): ciérrelo y vuelva a intentarlo.</source>
        <translation>The calendar is open on this data (%1): close it and try again.</translation>
    </message>
    <message>
        <source>No se pudo tomar el bloqueo %1 (%2): no se ha hecho nada.</source>
        <translation>Could not take the lock %1 (%2): nothing was done.</translation>
    </message>
    <message>
        <source>la entrada estándar</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>No se pudo escribir en la salida estándar.</source>
        <translation>Standard output could not be written.</translation>
    </message>
    <message>
        <source>Con el calendario abierto: Herramientas &gt; Configuración &gt; Copias de Seguridad…</source>
        <translation>With the calendar open: Tools &gt; Configuration &gt; Backups…</translation>
    </message>
    <message>
        <source>Con el calendario abierto: menú Archivo, Importar… o Exportar…</source>
        <translation>With the calendar open: the File menu, Import… or Export…</translation>
    </message>
    <message>
        <source>Otra petición de la línea de órdenes está usando estos datos (%1): espere a que termine y vuelva a intentarlo.</source>
        <translation>Another command-line request is using this data (%1): wait until it ends and try again.</translation>
    </message>
    <message>
        <source>Se dejó fuera de la copia: %1</source>
        <translation>Left out of the backup: %1</translation>
    </message>
</context>
<context>
    <name>varen::exchange::SnapshotArchive</name>
    <message>
        <source>el archivo de la copia está dañado</source>
        <translation>the backup file is damaged</translation>
    </message>
    <message>
        <source>No se puede leer %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>el archivo de la copia está dañado o incompleto</source>
        <translation>the backup file is damaged or incomplete</translation>
    </message>
    <message>
        <source>la copia contiene un nombre que no es de los datos: %1</source>
        <translation>the backup holds a name that is not part of the data: %1</translation>
    </message>
    <message>
        <source>la copia ocupa más de %1 MB al descomprimirla</source>
        <translation>the backup takes more than %1 MB unpacked</translation>
    </message>
    <message>
        <source>no es un archivo de datos (una tubería, una conexión o un dispositivo)</source>
        <translation>not a data file (a pipe, a socket or a device)</translation>
    </message>
    <message>
        <source>su nombre no es texto válido y no se podría devolver igual</source>
        <translation>its name is not valid text and could not be given back unchanged</translation>
    </message>
</context>
<context>
    <name>varen::exchange::ImportFile</name>
    <message>
        <source>No existe el archivo %1</source>
        <translation>The file %1 does not exist</translation>
    </message>
    <message>
        <source>%1 ocupa %2 MB: es demasiado grande para importarlo (hasta %3 MB).</source>
        <translation>%1 takes %2 MB: it is too large to import (up to %3 MB).</translation>
    </message>
    <message>
        <source>No se puede leer %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 está vacío.</source>
        <translation>%1 is empty.</translation>
    </message>
    <message>
        <source>%1 se leyó como UTF-16.</source>
        <translation>%1 was read as UTF-16.</translation>
    </message>
    <message>
        <source>%1 no es un archivo de texto.</source>
        <translation>%1 is not a text file.</translation>
    </message>
    <message>
        <source>%1 no está en UTF-8: se leyó como Windows-1252 (Europa occidental).</source>
        <translation>%1 is not in UTF-8: it was read as Windows-1252 (Western Europe).</translation>
    </message>
</context>
<context>
    <name>varen::exchange::VCard</name>
    <message>
        <source>línea sin sentido: %1</source>
        <translation>meaningless line: %1</translation>
    </message>
    <message>
        <source>Línea %1 fuera de toda tarjeta: %2</source>
        <translation>Line %1 outside any card: %2</translation>
    </message>
    <message>
        <source>%1 cambiado a «%2»</source>
        <translation>%1 changed to «%2»</translation>
    </message>
    <message>
        <source>%1 sin sitio libre: %2</source>
        <translation>%1 with no free place: %2</translation>
    </message>
    <message>
        <source>La tarjeta sin nombre que termina en la línea %1 no se importó: %2</source>
        <translation>The card without a name that ends on line %1 was not imported: %2</translation>
    </message>
    <message>
        <source>el nombre cambiado a «%1»</source>
        <translation>the name changed to «%1»</translation>
    </message>
    <message>
        <source>%1 no tiene campo en la libreta: %2</source>
        <translation>%1 has no field in the notebook: %2</translation>
    </message>
    <message>
        <source>La última tarjeta no termina (falta END:VCARD) y no se importó.</source>
        <translation>The last card does not end (END:VCARD is missing) and was not imported.</translation>
    </message>
    <message>
        <source>La página %1 no se pudo leer bien (%2): se exportó lo que se leyó.</source>
        <translation>The page %1 could not be read well (%2): what was read was exported.</translation>
    </message>
    <message>
        <source>%1 no contiene ninguna tarjeta de contacto (vCard).</source>
        <translation>%1 holds no contact card (vCard).</translation>
    </message>
    <message>
        <source>%1: ninguna página de la A a la Z para este nombre</source>
        <translation>%1: no page from A to Z for this name</translation>
    </message>
    <message>
        <source>%1: la página %2 no se puede leer bien y queda como está</source>
        <translation>%1: the page %2 cannot be read well and is left as it is</translation>
    </message>
</context>
<context>
    <name>varen::exchange::ICalendar</name>
    <message>
        <source>la agenda de ese día no se puede leer bien y queda como está</source>
        <translation>that day&apos;s agenda cannot be read well and is left as it is</translation>
    </message>
    <message>
        <source>sin saltos de línea ni «=», «[», «]» en la agenda</source>
        <translation>without line breaks, «=», «[» or «]» in the agenda</translation>
    </message>
    <message>
        <source>no cabe en la hora de la agenda</source>
        <translation>does not fit in the agenda&apos;s time slot</translation>
    </message>
    <message>
        <source>la nota de ese día no se puede leer bien y queda como está</source>
        <translation>that day&apos;s note cannot be read well and is left as it is</translation>
    </message>
    <message>
        <source>no cabe en la nota del %1 (28000 caracteres)</source>
        <translation>does not fit in the note of %1 (28000 characters)</translation>
    </message>
    <message>
        <source>el aniversario de ese día no se puede leer y queda como está</source>
        <translation>that day&apos;s anniversary cannot be read and is left as it is</translation>
    </message>
    <message>
        <source>ya hay otro para ese minuto</source>
        <translation>there is already another one for that minute</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(untitled)</translation>
    </message>
    <message>
        <source>«%1»: sin fecha de comienzo</source>
        <translation>«%1»: no start date</translation>
    </message>
    <message>
        <source>«%1»: la fecha de comienzo no es válida</source>
        <translation>«%1»: the start date is not valid</translation>
    </message>
    <message>
        <source>zona horaria desconocida: se tomó la hora tal cual</source>
        <translation>unknown time zone: the time was taken as it is</translation>
    </message>
    <message>
        <source>dura %1 días: sólo se anotaron los primeros %2</source>
        <translation>lasts %1 days: only the first %2 were noted</translation>
    </message>
    <message>
        <source>hasta el %1 a las %2</source>
        <translation>until %1 at %2</translation>
    </message>
    <message>
        <source>sin fecha válida</source>
        <translation>no valid date</translation>
    </message>
    <message>
        <source>clase desconocida %1</source>
        <translation>unknown kind %1</translation>
    </message>
    <message>
        <source>%1 no se pudo leer bien (%2): se exportó lo que se leyó.</source>
        <translation>%1 could not be read well (%2): what was read was exported.</translation>
    </message>
    <message>
        <source>%1 no contiene ningún calendario (iCalendar).</source>
        <translation>%1 holds no calendar (iCalendar).</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>%1 «%2»: el calendario no tiene dónde ponerlo</source>
        <translation>%1 «%2»: the calendar has nowhere to put it</translation>
    </message>
    <message>
        <source>una tarea que abriría %1 no se importa; las tareas se programan en su ventana</source>
        <translation>a task that would open %1 is not imported; tasks are scheduled in their window</translation>
    </message>
    <message>
        <source>la zona horaria «%1» tiene reglas que ninguna zona real tiene y se deja fuera</source>
        <translation>the time zone «%1» has rules no real zone has and is left out</translation>
    </message>
    <message>
        <source>no cabe en el aniversario de ese día</source>
        <translation>does not fit in that day&apos;s anniversary</translation>
    </message>
    <message>
        <source>el texto es demasiado largo para una alarma</source>
        <translation>the text is too long for an alarm</translation>
    </message>
    <message>
        <source>una alarma sin momento no se puso</source>
        <translation>an alarm without a moment was not set</translation>
    </message>
    <message>
        <source>cancelado: no se colocó</source>
        <translation>cancelled: not placed</translation>
    </message>
    <message>
        <source>se repite (%1): se colocó %2 veces, sólo entre el %3 y el %4</source>
        <translation>repeats (%1): placed %2 times, only between %3 and %4</translation>
    </message>
    <message>
        <source>se repite más de %1 veces en esas fechas: las demás no se colocaron</source>
        <translation>repeats more than %1 times between those dates: the others were not placed</translation>
    </message>
    <message>
        <source>%1 alarmas de momentos ya pasados no se pusieron</source>
        <translation>%1 alarms of moments already past were not set</translation>
    </message>
    <message>
        <source>no es un elemento de este programa</source>
        <translation>it is not an item of this program</translation>
    </message>
    <message>
        <source>%1 no se pudo borrar</source>
        <translation>%1 could not be deleted</translation>
    </message>
    <message>
        <source>hasta las %1</source>
        <translation>until %1</translation>
    </message>
    <message>
        <source>su hora ya tenía texto: se anotó aparte, a las %1</source>
        <translation>its hour already held text: it was put apart, at %1</translation>
    </message>
    <message>
        <source>Agenda del %1 a las %2: es un día pasado; el Mantenimiento de Agenda lo borrará al próximo arranque (Herramientas, Configuración)</source>
        <translation>Agenda of %1 at %2: a past day; Maintenance of Agenda will delete it at the next start (Tools, Configuration)</translation>
    </message>
    <message>
        <source>el año %1 está fuera de los del calendario (%2 a %3)</source>
        <translation>the year %1 is outside the calendar&apos;s years (%2 to %3)</translation>
    </message>
    <message>
        <source>Importación cancelada: no se importó nada.</source>
        <translation>Import cancelled: nothing was imported.</translation>
    </message>
</context>
<context>
    <name>varen::exchange::ExchangeCommands</name>
    <message>
        <source>Copias de Seguridad…</source>
        <translation>Backups…</translation>
    </message>
    <message>
        <source>No se pudo hacer la copia de seguridad previa, así que no se ha cambiado nada:</source>
        <translation>The backup beforehand could not be made, so nothing has been changed:</translation>
    </message>
    <message>
        <source>¿Volver a los datos de la copia del %1?</source>
        <translation>Go back to the data of the backup of %1?</translation>
    </message>
    <message>
        <source>Los datos actuales se guardan antes en otra copia.</source>
        <translation>The present data is kept in another backup first.</translation>
    </message>
    <message>
        <source>Copias de Seguridad</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Se volvió a la copia del %1.</source>
        <translation>The data is back as in the backup of %1.</translation>
    </message>
    <message>
        <source>Los datos de antes están en la copia %1.</source>
        <translation>The data from before is in the backup %1.</translation>
    </message>
    <message>
        <source>Esa copia no pudo guardar lo que sigue; las carpetas de antes, con ello, están enteras en %1:</source>
        <translation>That backup could not hold what follows; the earlier folders, with it, are kept whole in %1:</translation>
    </message>
</context>
<context>
    <name>varen::exchange::frmCopias</name>
    <message>
        <source>Copias de Seguridad</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Cada día se guarda una copia de las notas, la agenda, las alarmas, las tareas, los aniversarios, los contactos y los ajustes. Elija una copia para volver a ella: antes se guarda otra con los datos actuales.</source>
        <translation>Every day a backup of the notes, agenda, alarms, tasks, anniversaries, contacts and settings is kept. Choose a backup to go back to it: another one with the present data is kept first.</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Copia del día</source>
        <translation>Daily backup</translation>
    </message>
    <message>
        <source>Antes de borrar todas las notas</source>
        <translation>Before deleting all notes</translation>
    </message>
    <message>
        <source>Antes de borrar las notas anteriores a hoy</source>
        <translation>Before deleting the notes before today</translation>
    </message>
    <message>
        <source>Antes de restaurar los valores</source>
        <translation>Before restoring the values</translation>
    </message>
    <message>
        <source>Antes de importar</source>
        <translation>Before importing</translation>
    </message>
    <message>
        <source>Antes de volver a una copia</source>
        <translation>Before going back to a backup</translation>
    </message>
    <message>
        <source>Copias</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Antes de sincronizar</source>
        <translation>Before syncing</translation>
    </message>
</context>
<context>
    <name>varen::shell::ProgramOptions</name>
    <message>
        <source>Uso: varen [opción]</source>
        <translation>Usage: varen [option]</translation>
    </message>
    <message>
        <source>Varen&apos;s Calendar, una agenda personal en torno a un calendario mensual. Sin opciones abre la agenda.</source>
        <translation>Varen&apos;s Calendar, a personal organiser built round a month calendar. Without options it opens the organiser.</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>muestra esta ayuda</source>
        <translation>shows this help</translation>
    </message>
    <message>
        <source>muestra la versión</source>
        <translation>shows the version</translation>
    </message>
    <message>
        <source>guarda ahora una copia de seguridad de los datos</source>
        <translation>keeps a backup of the data now</translation>
    </message>
    <message>
        <source>escribe la agenda, las alarmas, los aniversarios, las tareas y las notas en un archivo iCalendar</source>
        <translation>writes the agenda, alarms, anniversaries, tasks and notes to an iCalendar file</translation>
    </message>
    <message>
        <source>añade los eventos de un archivo iCalendar a los datos</source>
        <translation>adds the events of an iCalendar file to the data</translation>
    </message>
    <message>
        <source>escribe los contactos en un archivo vCard</source>
        <translation>writes the contacts to a vCard file</translation>
    </message>
    <message>
        <source>añade los contactos de un archivo vCard a la libreta</source>
        <translation>adds the contacts of a vCard file to the notebook</translation>
    </message>
    <message>
        <source>termina en cuanto se ha dibujado la primera ventana, tras escribir &quot;shown&quot;; sirve para medir el arranque</source>
        <translation>quits as soon as the first window has been painted, after writing &quot;shown&quot;; for measuring the start-up</translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Variables de entorno:</source>
        <translation>Environment variables:</translation>
    </message>
    <message>
        <source>la carpeta de los datos y de la configuración (si no se da: %1)</source>
        <translation>the folder of the data and settings (when not set: %1)</translation>
    </message>
    <message>
        <source>Para eliminar los datos del organizador: %1</source>
        <translation>To remove the organiser&apos;s data: %1</translation>
    </message>
    <message>
        <source>Varen&apos;s Calendar, versión %1</source>
        <translation>Varen&apos;s Calendar, version %1</translation>
    </message>
    <message>
        <source>Opción desconocida: %1. Use varen --help para ver las opciones.</source>
        <translation>Unknown option: %1. Use varen --help to see the options.</translation>
    </message>
    <message>
        <source>un calendario (iCalendar) o unos contactos (vCard) que importar, como al abrirlos con la agenda; si ya está abierta, se importan en ella</source>
        <translation>a calendar (iCalendar) or contacts (vCard) to import, as when opened with the organiser; if it is already open, they are imported into it</translation>
    </message>
    <message>
        <source>guarda la cuenta de un servidor CalDAV; la contraseña se lee de la entrada estándar y se guarda en el almacén de secretos del escritorio</source>
        <translation>stores the account of a CalDAV server; the password is read from standard input and kept in the desktop&apos;s secret store</translation>
    </message>
    <message>
        <source>sincroniza el calendario con esa cuenta (la contraseña, del almacén de secretos o de la entrada estándar); borrar más de la cuarta parte de los elementos pide --confirm-deletions</source>
        <translation>syncs the calendar with that account (the password from the secret store or standard input); deleting more than a quarter of the items needs --confirm-deletions</translation>
    </message>
</context>
<context>
    <name>varen::exchange::RestoreJournal</name>
    <message>
        <source>Una restauración de los datos quedó a medias y no se pudo terminar ni deshacer. Los datos siguen en %1 y en la copia %2; no se ha borrado nada.</source>
        <translation>A restore of the data was cut short and could be neither finished nor undone. The data is still in %1 and in the copy %2; nothing was deleted.</translation>
    </message>
    <message>
        <source>Una restauración de la copia %1 quedó a medias: se ha deshecho y los datos están como estaban antes de ella.</source>
        <translation>A restore of the copy %1 was cut short: it has been undone and the data is as it was before it.</translation>
    </message>
    <message>
        <source>Una restauración de la copia %1 quedó a medias: se ha terminado. Los datos de antes están en la copia %2.</source>
        <translation>A restore of the copy %1 was cut short: it has been finished. The data from before it is in the copy %2.</translation>
    </message>
    <message>
        <source>Una restauración de la copia %1 se interrumpió antes de cambiar nada: los datos están como estaban antes de ella.</source>
        <translation>A restore of the backup %1 was interrupted before it changed anything: the data is as it was before it.</translation>
    </message>
</context>
<context>
    <name>varen::reminders::ReminderCommands</name>
    <message>
        <source>Alarma de las %1</source>
        <translation>Alarm at %1</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Show</translation>
    </message>
</context>
<context>
    <name>varen::exchange::ExchangeReport</name>
    <message>
        <source>Cambiado: %1</source>
        <translation>Changed: %1</translation>
    </message>
    <message>
        <source>Omitido: %1</source>
        <translation>Left out: %1</translation>
    </message>
    <message>
        <source>Hecho: %1</source>
        <translation>Done: %1</translation>
    </message>
</context>
<context>
    <name>varen::exchange::FileExchangeCommands</name>
    <message>
        <source>Importar Calendario (iCalendar)</source>
        <translation>Import Calendar (iCalendar)</translation>
    </message>
    <message>
        <source>Exportar Calendario (iCalendar)</source>
        <translation>Export Calendar (iCalendar)</translation>
    </message>
    <message>
        <source>Importar Contactos (vCard)</source>
        <translation>Import Contacts (vCard)</translation>
    </message>
    <message>
        <source>Exportar Contactos (vCard)</source>
        <translation>Export Contacts (vCard)</translation>
    </message>
    <message>
        <source>%1 no es un calendario (iCalendar) ni una libreta de contactos (vCard).</source>
        <translation>%1 is neither a calendar (iCalendar) nor an address book (vCard).</translation>
    </message>
    <message>
        <source>No se ha importado nada.</source>
        <translation>Nothing was imported.</translation>
    </message>
    <message>
        <source>Importando…</source>
        <translation>Importing…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancelando…</source>
        <translation>Cancelling…</translation>
    </message>
</context>
<context>
    <name>varen::exchange::frmInforme</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>varen::platform::InstanceChannel</name>
    <message>
        <source>No se pudo abrir %1: %2</source>
        <translation>%1 could not be opened: %2</translation>
    </message>
    <message>
        <source>No se pudo pasar los archivos al calendario abierto: %1</source>
        <translation>The files could not be handed to the open calendar: %1</translation>
    </message>
</context>
<context>
    <name>varen::calendar::MonthGrid</name>
    <message>
        <source>Día abierto</source>
        <translation>Open day</translation>
    </message>
    <message>
        <source>Mes</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Año</source>
        <translation>Year</translation>
    </message>
</context>
<context>
    <name>varen::calendar::NotePage</name>
    <message>
        <source>Nota del día</source>
        <translation>Note of the day</translation>
    </message>
</context>
<context>
    <name>varen::shell::frmCalendario</name>
    <message>
        <source>Longitud de la nota</source>
        <translation>Note length</translation>
    </message>
    <message>
        <source>Posición del cursor</source>
        <translation>Cursor position</translation>
    </message>
    <message>
        <source>Línea</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>varen::sync::DavClient</name>
    <message>
        <source>la dirección del servidor no es una dirección web</source>
        <translation>the server&apos;s address is not a web address</translation>
    </message>
    <message>
        <source>la dirección del servidor debe empezar por https://, para que la contraseña no viaje a la vista</source>
        <translation>the server&apos;s address must begin with https://, so that the password does not travel in clear</translation>
    </message>
    <message>
        <source>el certificado del servidor no se pudo verificar (%1): no se envió nada</source>
        <translation>the server&apos;s certificate could not be verified (%1): nothing was sent</translation>
    </message>
    <message>
        <source>el servidor no acepta ese usuario y contraseña</source>
        <translation>the server does not accept that user and password</translation>
    </message>
    <message>
        <source>el servidor respondió %1</source>
        <translation>the server answered %1</translation>
    </message>
    <message>
        <source>se detuvo al cerrar el organizador</source>
        <translation>stopped as the organiser was closed</translation>
    </message>
    <message>
        <source>el servidor remite a otro (%1): no se le envió nada; si es el suyo, escriba esa dirección en la cuenta</source>
        <translation>the server refers to another one (%1): nothing was sent to it; if it is yours, enter that address in the account</translation>
    </message>
    <message>
        <source>la respuesta del servidor pasa de %1 MB y no se leyó</source>
        <translation>the server&apos;s answer is over %1 MB and was not read</translation>
    </message>
</context>
<context>
    <name>varen::sync::DavDiscovery</name>
    <message>
        <source>el servidor no dice quién es el usuario (current-user-principal)</source>
        <translation>the server does not say who the user is (current-user-principal)</translation>
    </message>
    <message>
        <source>el servidor no ofrece calendarios ni libretas de direcciones a este usuario</source>
        <translation>the server offers this user no calendar and no address book</translation>
    </message>
</context>
<context>
    <name>varen::sync::SyncState</name>
    <message>
        <source>la línea %1 no se entiende</source>
        <translation>line %1 cannot be understood</translation>
    </message>
    <message>
        <source>es demasiado grande</source>
        <translation>it is too large</translation>
    </message>
</context>
<context>
    <name>varen::sync::CalendarSync</name>
    <message>
        <source>Versión del servidor: </source>
        <translation>Server&apos;s version: </translation>
    </message>
    <message>
        <source>la nota de ese día no se puede leer bien y queda como está</source>
        <translation>that day&apos;s note cannot be read exactly and is left as it is</translation>
    </message>
    <message>
        <source>Versión del servidor de %1: %2</source>
        <translation>Server&apos;s version of %1: %2</translation>
    </message>
    <message>
        <source>el estado de la última sincronización no se pudo leer (%1): se comparó elemento por elemento</source>
        <translation>the state of the last sync could not be read (%1): the items were compared one by one</translation>
    </message>
    <message>
        <source>la sincronización borraría %1 elementos de %2: se pregunta antes</source>
        <translation>the sync would delete %1 items of %2: it asks first</translation>
    </message>
    <message>
        <source>no se pudo guardar una copia de los datos antes de cambiarlos: no se sincronizó</source>
        <translation>no copy of the data could be kept before changing them: nothing was synced</translation>
    </message>
    <message>
        <source>%1 no se pudo enviar: %2</source>
        <translation>%1 could not be sent: %2</translation>
    </message>
    <message>
        <source>%1 no se pudo borrar en el servidor (%2)</source>
        <translation>%1 could not be deleted on the server (%2)</translation>
    </message>
    <message>
        <source>%1 cambió en los dos lados: la versión del servidor se guardó en la nota del día</source>
        <translation>%1 changed on both sides: the server&apos;s version was kept in the day&apos;s note</translation>
    </message>
    <message>
        <source>%1 vino de otro programa y se cambió aquí: se envía como un elemento propio</source>
        <translation>%1 came from another program and was changed here: it is sent as an item of its own</translation>
    </message>
    <message>
        <source>%1 vino de otro programa y sólo se borró aquí una parte: no se borra en el servidor</source>
        <translation>%1 came from another program and only part of it was deleted here: it is not deleted on the server</translation>
    </message>
    <message>
        <source>%1 cambió aquí y en el otro programa: se queda aquí como un elemento propio</source>
        <translation>%1 changed here and in the other program: it stays here as an item of its own</translation>
    </message>
    <message>
        <source>%1: el servidor no lo dio; se intentará en la próxima sincronización</source>
        <translation>%1: the server did not give it; it will be tried at the next synchronization</translation>
    </message>
</context>
<context>
    <name>varen::sync::SyncCommandLine</name>
    <message>
        <source>No se pudo usar la cuenta: %1</source>
        <translation>The account could not be used: %1</translation>
    </message>
    <message>
        <source>Cuenta guardada: %1 en %2, calendario %3.</source>
        <translation>Account stored: %1 at %2, calendar %3.</translation>
    </message>
    <message>
        <source>No hay ninguna cuenta de sincronización: guárdela antes con --sync-account.</source>
        <translation>There is no sync account: store one first with --sync-account.</translation>
    </message>
    <message>
        <source>No se sincronizó: %1</source>
        <translation>Nothing was synced: %1</translation>
    </message>
    <message>
        <source>Si es lo que quiere, vuelva a pedirlo con --sync --confirm-deletions.</source>
        <translation>If that is what you want, ask again with --sync --confirm-deletions.</translation>
    </message>
    <message>
        <source>La contraseña se guardó en el almacén de secretos del escritorio.</source>
        <translation>The password was kept in the desktop&apos;s secret store.</translation>
    </message>
    <message>
        <source>La contraseña no se guarda (%1): --sync la leerá de la entrada estándar cada vez.</source>
        <translation>The password is not kept (%1): --sync will read it from standard input each time.</translation>
    </message>
    <message>
        <source>No se pudo leer la contraseña guardada (%1): se lee de la entrada estándar.</source>
        <translation>The stored password could not be read (%1): it is read from standard input.</translation>
    </message>
    <message>
        <source>Se sincronizó en parte: %1 elementos no pasaron (están en la lista de arriba).</source>
        <translation>Synchronized in part: %1 items did not go across (they are in the list above).</translation>
    </message>
    <message>
        <source>Con el calendario abierto: Herramientas &gt; Sincronizar…</source>
        <translation>With the calendar open: Tools &gt; Synchronize…</translation>
    </message>
    <message>
        <source>Uso: varen --sync-account DIRECCIÓN USUARIO [--notes-as-events | --notes-as-journal] (la contraseña en la entrada estándar) | --sync [--confirm-deletions]</source>
        <translation>Usage: varen --sync-account ADDRESS USER [--notes-as-events | --notes-as-journal] (the password on standard input) | --sync [--confirm-deletions]</translation>
    </message>
</context>
<context>
    <name>varen::sync::PasswordStore</name>
    <message>
        <source>el almacén de secretos del escritorio no respondió</source>
        <translation>the desktop&apos;s secret store did not answer</translation>
    </message>
</context>
<context>
    <name>varen::sync::AccountSync</name>
    <message>
        <source>el servidor no ofrece calendarios a este usuario</source>
        <translation>the server offers this user no calendar</translation>
    </message>
    <message>
        <source>no se pudo crear el calendario en el servidor (%1)</source>
        <translation>the calendar could not be made on the server (%1)</translation>
    </message>
    <message>
        <source>Se creó el calendario %1 en el servidor.</source>
        <translation>The calendar %1 was made on the server.</translation>
    </message>
    <message>
        <source>Se creó la libreta de direcciones %1 en el servidor.</source>
        <translation>The address book %1 was made on the server.</translation>
    </message>
    <message>
        <source>No se pudo crear una libreta de direcciones en el servidor (%1): los contactos no se sincronizan.</source>
        <translation>No address book could be made on the server (%1): contacts are not synchronized.</translation>
    </message>
    <message>
        <source>enviados %1, recibidos %2, borrados aquí %3, borrados en el servidor %4, conflictos %5.</source>
        <translation>sent %1, received %2, deleted here %3, deleted on the server %4, conflicts %5.</translation>
    </message>
    <message>
        <source>Calendario: %1</source>
        <translation>Calendar: %1</translation>
    </message>
    <message>
        <source>Contactos: %1</source>
        <translation>Contacts: %1</translation>
    </message>
</context>
<context>
    <name>varen::sync::ContactSync</name>
    <message>
        <source>la página %1 de la libreta no se puede leer bien (%2): no se sincronizaron los contactos</source>
        <translation>page %1 of the notebook cannot be read exactly (%2): the contacts were not synchronized</translation>
    </message>
    <message>
        <source>el estado de la última sincronización de contactos no se pudo leer (%1): se comparó uno por uno</source>
        <translation>the state of the last contacts sync could not be read (%1): they were compared one by one</translation>
    </message>
    <message>
        <source>la sincronización borraría %1 contactos de %2: se pregunta antes</source>
        <translation>the sync would delete %1 of %2 contacts: you are asked first</translation>
    </message>
    <message>
        <source>no se pudo guardar una copia de los datos antes de cambiarlos: no se sincronizó</source>
        <translation>no copy of the data could be kept before changing them: nothing was synchronized</translation>
    </message>
    <message>
        <source>%1 no se pudo enviar: %2</source>
        <translation>%1 could not be sent: %2</translation>
    </message>
    <message>
        <source>no es una tarjeta de contacto</source>
        <translation>it is not a contact card</translation>
    </message>
    <message>
        <source>%1 cambió en los dos lados: la versión del servidor se guardó como otro contacto</source>
        <translation>%1 changed on both sides: the server&apos;s version was kept as another contact</translation>
    </message>
    <message>
        <source>el servidor no la da</source>
        <translation>the server does not give it</translation>
    </message>
</context>
<context>
    <name>varen::sync::SyncCommands</name>
    <message>
        <source>Sincronizar…</source>
        <translation>Synchronize…</translation>
    </message>
    <message>
        <source>Leyendo la contraseña guardada…</source>
        <translation>Reading the stored password…</translation>
    </message>
    <message>
        <source>No hay ninguna contraseña guardada para esta cuenta: escríbala.</source>
        <translation>No password is stored for this account: type it in.</translation>
    </message>
    <message>
        <source>La contraseña guardada no se pudo leer (%1): escríbala; se recuerda hasta que se cierre el organizador.</source>
        <translation>The stored password could not be read (%1): type it in; it is remembered until the organiser is closed.</translation>
    </message>
    <message>
        <source>Escriba la dirección del servidor.</source>
        <translation>Type in the server&apos;s address.</translation>
    </message>
    <message>
        <source>No se puede usar esa dirección: %1</source>
        <translation>That address cannot be used: %1</translation>
    </message>
    <message>
        <source>Probando la conexión…</source>
        <translation>Testing the connection…</translation>
    </message>
    <message>
        <source>No se pudo conectar: %1</source>
        <translation>Could not connect: %1</translation>
    </message>
    <message>
        <source>Conexión correcta: %1 calendarios y %2 libretas de direcciones.</source>
        <translation>Connected: %1 calendars and %2 address books.</translation>
    </message>
    <message>
        <source>Al guardar la cuenta se crea un calendario en el servidor.</source>
        <translation>Saving the account makes a calendar on the server.</translation>
    </message>
    <message>
        <source>Guardando la cuenta…</source>
        <translation>Saving the account…</translation>
    </message>
    <message>
        <source>No se guardó la cuenta: %1</source>
        <translation>The account was not saved: %1</translation>
    </message>
    <message>
        <source>Cuenta guardada. La contraseña se guardó en el almacén de secretos del escritorio.</source>
        <translation>Account saved. The password was kept in the desktop&apos;s secret store.</translation>
    </message>
    <message>
        <source>Cuenta guardada. La contraseña no se pudo guardar en el almacén de secretos (%1): se recuerda solo hasta que se cierre el organizador.</source>
        <translation>Account saved. The password could not be kept in the secret store (%1): it is remembered only until the organiser is closed.</translation>
    </message>
    <message>
        <source>No se sincronizó: la libreta de contactos sigue abierta.</source>
        <translation>Not synchronized: the contacts notebook is still open.</translation>
    </message>
    <message>
        <source>Sincronizando… (no se puede editar)</source>
        <translation>Synchronizing… (no editing)</translation>
    </message>
    <message>
        <source>No se sincronizó: el día abierto no se pudo guardar.</source>
        <translation>Not synchronized: the open day could not be saved.</translation>
    </message>
    <message>
        <source>Sincronizando…</source>
        <translation>Synchronizing…</translation>
    </message>
    <message>
        <source>Sincronización terminada.</source>
        <translation>Synchronization finished.</translation>
    </message>
    <message>
        <source>La sincronización borraría %1 elementos, aquí o en el servidor.</source>
        <translation>The synchronization would delete %1 items, here or on the server.</translation>
    </message>
    <message>
        <source>¿Seguir y borrarlos?</source>
        <translation>Go on and delete them?</translation>
    </message>
    <message>
        <source>Sincronizar</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>No se sincronizó: no se ha borrado nada.</source>
        <translation>Not synchronized: nothing was deleted.</translation>
    </message>
    <message>
        <source>La sincronización automática borraría %1 elementos: confírmelo en Sincronizar…</source>
        <translation>The automatic synchronization would delete %1 items: confirm it in Synchronize…</translation>
    </message>
    <message>
        <source>No se sincronizó: %1</source>
        <translation>Not synchronized: %1</translation>
    </message>
    <message>
        <source>Sincronización fallida: %1</source>
        <translation>Synchronization failed: %1</translation>
    </message>
    <message>
        <source>Sincronización automática: %1</source>
        <translation>Automatic synchronization: %1</translation>
    </message>
    <message>
        <source>Sincronización automática: falta la contraseña; escríbala en Sincronizar…</source>
        <translation>Automatic synchronization: the password is missing; type it in Synchronize…</translation>
    </message>
    <message>
        <source>Sincronización automática: la contraseña guardada no se pudo leer (%1)</source>
        <translation>Automatic synchronization: the stored password could not be read (%1)</translation>
    </message>
    <message>
        <source>Sincronización terminada en parte: %1 elementos no pasaron (están en la lista).</source>
        <translation>Synchronization finished in part: %1 items did not go across (they are in the list).</translation>
    </message>
</context>
<context>
    <name>varen::sync::frmSincronizar</name>
    <message>
        <source>Sincronizar</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>Dirección del servidor:</source>
        <translation>Server address:</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Probar conexión</source>
        <translation>Test connection</translation>
    </message>
    <message>
        <source>Calendario:</source>
        <translation>Calendar:</translation>
    </message>
    <message>
        <source>Libreta de direcciones:</source>
        <translation>Address book:</translation>
    </message>
    <message>
        <source>(se elige al guardar la cuenta)</source>
        <translation>(chosen when the account is saved)</translation>
    </message>
    <message>
        <source>Sincronizar cada</source>
        <translation>Synchronize every</translation>
    </message>
    <message>
        <source>minutos</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minutos entre una sincronización y la siguiente</source>
        <translation>Minutes between one synchronization and the next</translation>
    </message>
    <message>
        <source>Guardar cuenta</source>
        <translation>Save account</translation>
    </message>
    <message>
        <source>Sincronizar ahora</source>
        <translation>Synchronize now</translation>
    </message>
    <message>
        <source>Progreso de la sincronización</source>
        <translation>Synchronization progress</translation>
    </message>
    <message>
        <source>Informe de la última sincronización</source>
        <translation>Report of the last synchronization</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Notas del día como eventos de todo el día (los teléfonos las muestran)</source>
        <translation>Day notes as all-day events (phones show them)</translation>
    </message>
</context>
<context>
    <name>varen::sync::CollectionSync</name>
    <message>
        <source>la respuesta del servidor no se entiende (no es XML de WebDAV)</source>
        <translation>the server&apos;s answer cannot be understood (it is not WebDAV XML)</translation>
    </message>
    <message>
        <source>el estado de la sincronización no se pudo guardar (%1): la próxima lo rehará</source>
        <translation>the sync state could not be saved (%1): the next sync will make it again</translation>
    </message>
</context>
<context>
    <name>varen::sync::ItemNames</name>
    <message>
        <source>%1 a las %2</source>
        <translation>%1 at %2</translation>
    </message>
    <message>
        <source>la nota del %1</source>
        <translation>the note of %1</translation>
    </message>
    <message>
        <source>la alarma del %1 a las %2</source>
        <translation>the alarm of %1 at %2</translation>
    </message>
    <message>
        <source>la tarea del %1 a las %2</source>
        <translation>the task of %1 at %2</translation>
    </message>
    <message>
        <source>el aniversario del %1</source>
        <translation>the anniversary of %1</translation>
    </message>
    <message>
        <source>«%1» del servidor</source>
        <translation>«%1» of the server</translation>
    </message>
</context>
<context>
    <name>varen::shell::FileHandoff</name>
    <message>
        <source>No hay pantalla donde abrir el organizador, ni ninguno abierto en estos datos (%1): no se importó %2.</source>
        <translation>There is no display to open the organiser on, nor one open on this data (%1): %2 was not imported.</translation>
    </message>
</context>
<context>
    <name>varen::core::TextFile</name>
    <message>
        <source>pasa de %1 bytes</source>
        <translation>it is over %1 bytes</translation>
    </message>
    <message>
        <source>dice ser UTF-8 y no lo es del todo</source>
        <translation>it claims to be UTF-8 and is not quite</translation>
    </message>
</context>
<context>
    <name>varen::platform::RegularFile</name>
    <message>
        <source>no es un archivo de datos</source>
        <translation>it is not a data file</translation>
    </message>
</context>
<context>
    <name>varen::reminders::frmAvisoAlarma</name>
    <message>
        <source>Texto de la alarma</source>
        <translation>Text of the alarm</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
