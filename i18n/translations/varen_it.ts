<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="es_ES">
<context>
    <name>frmCalendario</name>
    <message>
        <source>Enero</source>
        <comment>cmbMes(1)</comment>
        <translation>Gennaio</translation>
    </message>
    <message>
        <source>Febrero</source>
        <comment>cmbMes(2)</comment>
        <translation>Febbraio</translation>
    </message>
    <message>
        <source>Marzo</source>
        <comment>cmbMes(3)</comment>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>Abril</source>
        <comment>cmbMes(4)</comment>
        <translation>Aprile</translation>
    </message>
    <message>
        <source>Mayo</source>
        <comment>cmbMes(5)</comment>
        <translation>Maggio</translation>
    </message>
    <message>
        <source>Junio</source>
        <comment>cmbMes(6)</comment>
        <translation>Giugno</translation>
    </message>
    <message>
        <source>Julio</source>
        <comment>cmbMes(7)</comment>
        <translation>Luglio</translation>
    </message>
    <message>
        <source>Agosto</source>
        <comment>cmbMes(8)</comment>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>Septiembre</source>
        <comment>cmbMes(9)</comment>
        <translation>Settembre</translation>
    </message>
    <message>
        <source>Octubre</source>
        <comment>cmbMes(10)</comment>
        <translation>Ottobre</translation>
    </message>
    <message>
        <source>Noviembre</source>
        <comment>cmbMes(11)</comment>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>Diciembre</source>
        <comment>cmbMes(12)</comment>
        <translation>Dicembre</translation>
    </message>
    <message>
        <source>LUN</source>
        <comment>lblLunes</comment>
        <translation>LUN</translation>
    </message>
    <message>
        <source>MAR</source>
        <comment>lblMartes</comment>
        <translation>MAR</translation>
    </message>
    <message>
        <source>MIE</source>
        <comment>lblMiercoles</comment>
        <translation>MER</translation>
    </message>
    <message>
        <source>JUE</source>
        <comment>lblJueves</comment>
        <translation>GIO</translation>
    </message>
    <message>
        <source>VIE</source>
        <comment>lblViernes</comment>
        <translation>VEN</translation>
    </message>
    <message>
        <source>SAB</source>
        <comment>lblSabado</comment>
        <translation>SAB</translation>
    </message>
    <message>
        <source>DOM</source>
        <comment>lblDomingo</comment>
        <translation>DOM</translation>
    </message>
    <message>
        <source>Hoy</source>
        <comment>Toolbar1.Buttons(1)</comment>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Desactivar Siempre Visible</source>
        <comment>Toolbar1.Buttons(2) on</comment>
        <translation>Disabilitare Finestra Sempre Visibile</translation>
    </message>
    <message>
        <source>Fijar Ventana</source>
        <comment>Toolbar1.Buttons(2) off</comment>
        <translation>Affiggere Finestra</translation>
    </message>
    <message>
        <source>Borrar Nota</source>
        <comment>Toolbar1.Buttons(3)</comment>
        <translation>Annullare Nota</translation>
    </message>
    <message>
        <source>Alarma</source>
        <comment>Toolbar1.Buttons(4)</comment>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Libreta Telefónica</source>
        <comment>Toolbar1.Buttons(5)</comment>
        <translation>Quaderno di Telefono</translation>
    </message>
    <message>
        <source>Ayuda del Programa</source>
        <comment>Toolbar1.Buttons(7)</comment>
        <translation>Aiuti del Programma</translation>
    </message>
    <message>
        <source>Versión</source>
        <comment>Toolbar1.Buttons(8)</comment>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Salir</source>
        <comment>Toolbar1.Buttons(9)</comment>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Año Anterior</source>
        <comment>Command11</comment>
        <translation>Anno Precedente</translation>
    </message>
    <message>
        <source>Mes Anterior</source>
        <comment>Command12</comment>
        <translation>Mese Precedente</translation>
    </message>
    <message>
        <source>Mes Siguiente</source>
        <comment>Command10</comment>
        <translation>Prossimo Mese</translation>
    </message>
    <message>
        <source>Año Siguiente</source>
        <comment>Command9</comment>
        <translation>Prossimo Anno</translation>
    </message>
    <message>
        <source>Haga clic en el día que quiera colocar una nota.</source>
        <comment>Text2</comment>
        <translation>Faccia clic di giorno che Lei vuole mettere una nota.</translation>
    </message>
    <message>
        <source>Nota</source>
        <comment>TabStrip1(1)</comment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Agenda</source>
        <comment>TabStrip1(2)</comment>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Archivo</source>
        <comment>mnuArchivo</comment>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Alarma</source>
        <comment>mnuOKalarma</comment>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Añadir Archivo de Texto</source>
        <comment>mnuAbrir</comment>
        <translation>Aggiungere Archivio di Testo</translation>
    </message>
    <message>
        <source>Guardar Nota Como ...</source>
        <comment>mnuGuardar</comment>
        <translation>Salvare Nota Come ...</translation>
    </message>
    <message>
        <source>Enviar Nota x E-Mail</source>
        <comment>mnuNotaMail</comment>
        <translation>Inviare Nota x E-Mail</translation>
    </message>
    <message>
        <source>Ir a Fecha ...</source>
        <comment>mnuIr</comment>
        <translation>Fissare un Appuntamento ...</translation>
    </message>
    <message>
        <source>Borrar Nota</source>
        <comment>mnuBorrar</comment>
        <translation>Annullare Nota</translation>
    </message>
    <message>
        <source>Borrar Notas Anteriores a Hoy</source>
        <comment>mnuAnterior</comment>
        <translation>Annullare Note Precedenti a Oggi</translation>
    </message>
    <message>
        <source>Borrar Todas las Notas</source>
        <comment>mnuTodas</comment>
        <translation>Annullare Tutte le Note</translation>
    </message>
    <message>
        <source>Aniversarios y Cumpleaños</source>
        <comment>mnuCitas</comment>
        <translation>Anniversari e Compleanni</translation>
    </message>
    <message>
        <source>Agregar</source>
        <comment>mnuAcita</comment>
        <translation>Aggiungere</translation>
    </message>
    <message>
        <source>Borrar</source>
        <comment>mnuBcita</comment>
        <translation>Annullare</translation>
    </message>
    <message>
        <source>Buscar</source>
        <comment>mnuBuscarCita</comment>
        <translation>Trovare</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <comment>mnuImpCita</comment>
        <translation>Stampare</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <comment>mnuIcita</comment>
        <translation>Mostrare</translation>
    </message>
    <message>
        <source>Imprimir Nota</source>
        <comment>mnuImprimir</comment>
        <translation>Stampa Nota</translation>
    </message>
    <message>
        <source>Imprimir Agenda del Día</source>
        <comment>mnuImpreAgen</comment>
        <translation>Stampare Agenda del Giorno</translation>
    </message>
    <message>
        <source>Salir</source>
        <comment>mnuSalir</comment>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <comment>mnuRestore</comment>
        <translation>Ripristinare</translation>
    </message>
    <message>
        <source>Salir</source>
        <comment>mnuexit</comment>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Edición</source>
        <comment>mnuEdicion</comment>
        <translation>Edizione</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <comment>mnuDeshacer</comment>
        <translation>Disfare</translation>
    </message>
    <message>
        <source>Cortar</source>
        <comment>mnuCortar</comment>
        <translation>Tagliare</translation>
    </message>
    <message>
        <source>Copiar</source>
        <comment>mnuCopiar</comment>
        <translation>Copiare</translation>
    </message>
    <message>
        <source>Pegar</source>
        <comment>mnuPegar</comment>
        <translation>Incollare</translation>
    </message>
    <message>
        <source>Borrar Texto Seleccionado</source>
        <comment>mnuEliminar</comment>
        <translation>Annullare Testo Selezionato</translation>
    </message>
    <message>
        <source>Seleccionar Todo</source>
        <comment>mnuSeleccionar</comment>
        <translation>Selezionare Tutto</translation>
    </message>
    <message>
        <source>Quitar Selección</source>
        <comment>mnuAnular</comment>
        <translation>Togliere Selezione</translation>
    </message>
    <message>
        <source>Revisar Ortografía</source>
        <comment>mnuOrtogra</comment>
        <translation>Rivedere Ortografia</translation>
    </message>
    <message>
        <source>Convertir Texto Seleccionado</source>
        <comment>mnuConvertir</comment>
        <translation>Convertire Testo Selezionato</translation>
    </message>
    <message>
        <source>Mayúsculas</source>
        <comment>mnuMayus</comment>
        <translation>Maiuscole</translation>
    </message>
    <message>
        <source>Minúsculas</source>
        <comment>mnuMinus</comment>
        <translation>Minuscole</translation>
    </message>
    <message>
        <source>Buscar y Reemplazar en Nota Actual</source>
        <comment>mnuBuscarActual</comment>
        <translation>Trovare e Sostituire nella Nota Corrente</translation>
    </message>
    <message>
        <source>Buscar Texto en Todas las Notas</source>
        <comment>mnuBuscar</comment>
        <translation>Trovare Testo in Tutte le Note</translation>
    </message>
    <message>
        <source>Sig. Coincidencia en Todas las Notas</source>
        <comment>mnuBuscarSig</comment>
        <translation>Coincidenza Seguente in Tutte le Note</translation>
    </message>
    <message>
        <source>Añadir Fecha a la Nota</source>
        <comment>mnuFecha</comment>
        <translation>Aggiungere Data alla Nota</translation>
    </message>
    <message>
        <source>Pieles</source>
        <comment>mnuSkin</comment>
        <translation>Pelli</translation>
    </message>
    <message>
        <source>Imagen de Fondo</source>
        <comment>mnuPielFoto</comment>
        <translation>Immagine di Sfondo</translation>
    </message>
    <message>
        <source>Color de Fondo</source>
        <comment>mnuPielColor</comment>
        <translation>Colore di Sfondo</translation>
    </message>
    <message>
        <source>Dias - Fuente y Tamaño</source>
        <comment>mnuDiasFuente</comment>
        <translation>Giorni - Font e Taglia</translation>
    </message>
    <message>
        <source>Fuente Días Hábiles</source>
        <comment>mnuFuenteHabil</comment>
        <translation>Font Giorni Feriali</translation>
    </message>
    <message>
        <source>Fuente Fin de Semana</source>
        <comment>mnuFuenteWeek</comment>
        <translation>Font Fine Settimana</translation>
    </message>
    <message>
        <source>Fuente de la Nota</source>
        <comment>mnuTipo</comment>
        <translation>Font della Nota</translation>
    </message>
    <message>
        <source>Color de Fondo de la Nota</source>
        <comment>mnuFondo</comment>
        <translation>Colore di Sfondo della Nota</translation>
    </message>
    <message>
        <source>Herramientas</source>
        <comment>mnuHerramientas</comment>
        <translation>Attrezzi</translation>
    </message>
    <message>
        <source>Configuración</source>
        <comment>mnuConfigura</comment>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Restaurar Valores</source>
        <comment>mnuColorOriginal</comment>
        <translation>Ripristinare Valori</translation>
    </message>
    <message>
        <source>Mantenimiento de Agenda</source>
        <comment>mnuMantener</comment>
        <translation>Manutenzione dell&apos;Agenda</translation>
    </message>
    <message>
        <source>Sonido Alarma Horaria</source>
        <comment>mnuAlarmaHora</comment>
        <translation>Suono per l&apos;Allarme Orario</translation>
    </message>
    <message>
        <source>Melodía para la Alarma</source>
        <comment>mnuMelodia</comment>
        <translation>Suono per l&apos;Allarme</translation>
    </message>
    <message>
        <source>Siempre Visible</source>
        <comment>mnuFijar</comment>
        <translation>Sempre Visibile</translation>
    </message>
    <message>
        <source>Ejecutar al Inicio</source>
        <comment>mnuInicio</comment>
        <translation>Eseguire all&apos;Inizio</translation>
    </message>
    <message>
        <source>Reloj Inicio Aplicación</source>
        <comment>mnuInicioReloj</comment>
        <translation>Orologio all&apos;Inizio dell&apos;Applicazione</translation>
    </message>
    <message>
        <source>Tiempo Conexión al Inicio</source>
        <comment>mnuConexionInicio</comment>
        <translation>Tempo di Connessione all&apos;Inizio</translation>
    </message>
    <message>
        <source>Lunes a Domingo</source>
        <comment>mnuLunDom</comment>
        <translation>Lunedì a Domenica</translation>
    </message>
    <message>
        <source>Domingo a Sábado</source>
        <comment>mnuDomSab</comment>
        <translation>Domenica a Sabato</translation>
    </message>
    <message>
        <source>Solapa Agenda</source>
        <comment>mnuSolAge</comment>
        <translation>Scheda Agenda</translation>
    </message>
    <message>
        <source>Solapa Nota</source>
        <comment>mnuSolNota</comment>
        <translation>Scheda Nota</translation>
    </message>
    <message>
        <source>Lenguaje</source>
        <comment>mnuIdioma</comment>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Español</source>
        <comment>mnuEspaniol</comment>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Inglés</source>
        <comment>mnuIngles</comment>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Francés</source>
        <comment>mnuFrances</comment>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>mnuItaliano</comment>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portugués</source>
        <comment>mnuPortugues</comment>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Cifrar el Texto de la Nota</source>
        <comment>mnuCifrar</comment>
        <translation>Cifrare il Testo della Nota</translation>
    </message>
    <message>
        <source>Descifrar el Texto de la Nota</source>
        <comment>mnuDescifrar</comment>
        <translation>Decifrare il Testo della Nota</translation>
    </message>
    <message>
        <source>Abrir Sitios Web</source>
        <comment>mnuOpenNet</comment>
        <translation>Aprire Siti Web</translation>
    </message>
    <message>
        <source>Programador de Tareas</source>
        <comment>mnuTarea</comment>
        <translation>Programmatore di Compiti</translation>
    </message>
    <message>
        <source>Libreta Telefónica</source>
        <comment>mnuLibreta</comment>
        <translation>Quaderno di Telefono</translation>
    </message>
    <message>
        <source>Empleo de la Memoria del Sistema</source>
        <comment>mnuMemoria</comment>
        <translation>Impiego della Memoria del Sistema</translation>
    </message>
    <message>
        <source>Visualizador de Imágenes</source>
        <comment>mnuViewer</comment>
        <translation>Visualizzatore di Immagini</translation>
    </message>
    <message>
        <source>Eliminar Procesos Activos</source>
        <comment>mnuMata</comment>
        <translation>Eliminare Processi Attivi</translation>
    </message>
    <message>
        <source>Internet Tiempo de Conexión</source>
        <comment>mnuOnLineTimer</comment>
        <translation>Internet Tempo di Connessione</translation>
    </message>
    <message>
        <source>Reloj</source>
        <comment>mnuHoraFecha</comment>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Accesos Directos</source>
        <comment>mnuWin</comment>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Calculadora</source>
        <comment>mnuCalcula</comment>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Block de Notas</source>
        <comment>mnuBlock</comment>
        <translation>Blocco Note</translation>
    </message>
    <message>
        <source>Diagnóstico de Hardware</source>
        <comment>mnuHardware</comment>
        <translation>Diagnosi dell&apos;Hardware</translation>
    </message>
    <message>
        <source>Información del Sistema</source>
        <comment>mnuInfoSystema</comment>
        <translation>Informazioni del Sistema</translation>
    </message>
    <message>
        <source>Enviar Correo</source>
        <comment>mnuMailto</comment>
        <translation>Inviare Posta</translation>
    </message>
    <message>
        <source>Ventana D.O.S.</source>
        <comment>mnuDOS</comment>
        <translation>Finestra D.O.S.</translation>
    </message>
    <message>
        <source>Apagar Sistema</source>
        <comment>mnuApagar</comment>
        <translation>Spegnere il Sistema</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <comment>mnuAyuda</comment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Uso del Programa</source>
        <comment>mnuHelp</comment>
        <translation>Uso del Programma</translation>
    </message>
    <message>
        <source>Versión de Varen&apos;s Calendar</source>
        <comment>mnuAcerca</comment>
        <translation>Versione del Calendario di Varen</translation>
    </message>
    <message>
        <source>Sitio Web del Autor</source>
        <comment>mnuWWW</comment>
        <translation>Sito Web dell&apos;Autore</translation>
    </message>
    <message>
        <source>Correo del Autor</source>
        <comment>mnuMail</comment>
        <translation>Posta dell&apos;Autore</translation>
    </message>
</context>
<context>
    <name>lengua</name>
    <message>
        <source>Archivos de Texto (*.TXT)|*.TXT</source>
        <comment>7</comment>
        <translation>Archivi di Testo (*.TXT)|*.TXT</translation>
    </message>
    <message>
        <source>El tamaño del archivo a insertar supera la capacidad permitida del cuadro de notas ... ¿Quieres insertar los primeros ~28Kb del archivo de todas formas?</source>
        <comment>8</comment>
        <translation>¿La taglia dell&apos;archivio inserire supera la capacità permessa della piazza di note . . . Vuole Lei inserire il primo ~28Kb dell&apos;archivio in tutti i modi?</translation>
    </message>
    <message>
        <source>La suma del contenido del cuadro de texto más el tamaño del archivo a insertar supera la capacidad permitida del cuadro de notas (~28Kb.)... ¿Quieres insertar sólo parte del archivo de todas formas?</source>
        <comment>9</comment>
        <translation>La somma del contenuto della piazza del testo, più la taglia dell&apos;archivio inserire, supera la capacità permessa della piazza di note (~28Kb. ). . . ¿Vuole Lei inserire solamente parte dell&apos;archivio in tutti i modi?</translation>
    </message>
    <message>
        <source>El cuadro de texto alcanzó el máximo permitido. No se puede insertar ningún archivo !! </source>
        <comment>10</comment>
        <translation>La piazza del testo arrivò al massimo permesso. Lei non può inserire archivio !!</translation>
    </message>
    <message>
        <source>Tamaño Máximo Permitido en Cuadro de Notas (~28Kb.)</source>
        <comment>10 title</comment>
        <translation>Taglia del Massimo Permessa in Piazza di Note (~28Kb.)</translation>
    </message>
    <message>
        <source>Finalizada la búsqueda del texto %1</source>
        <comment>13</comment>
        <translation>Concluso la ricerca del testo %1</translation>
    </message>
    <message>
        <source>BUSCAR TEXTO</source>
        <comment>40</comment>
        <translation>TROVARE TESTO</translation>
    </message>
    <message>
        <source>IMPORTANTE: el texto a cifrar no debe superar los 6144 caracteres (6 Kb.), ya que al codificarlo, aumenta el tamaño del archivo resultante, por lo tanto podría superar los 28000 caracteres (~28Kb.) permitidos para el cuadro de notas, y hacer irrecuperable el texto</source>
        <comment>18</comment>
        <translation>IMPORTANTE: il testo scrivere in cifra non supererebbe i 6144 caratteri (6 Kb.), da quando programmandolo, la taglia dell&apos;archivio che risulta aumenta, perciò potrebbe superare i 28000 caratteri (~28Kb.) permessi la piazza di note, e fabbricare il testo a unrecoverable</translation>
    </message>
    <message>
        <source>CIFRAR TEXTO</source>
        <comment>18 title</comment>
        <translation>CIFRARE TESTO</translation>
    </message>
    <message>
        <source>Se ha guardado la nota actual en: %1</source>
        <comment>20</comment>
        <translation>La nota corrente è stata salvata in: %1</translation>
    </message>
    <message>
        <source>Archivos de Audio WAV|*.WAV</source>
        <comment>21</comment>
        <translation>Archivi di Audio WAV|*.WAV</translation>
    </message>
    <message>
        <source>Imagenes Mapa de Bits|*.BMP|Imagenes JPG|*.JPG|Imagenes JPEG|*.JPEG|Imagenes Windows Metafiles|*.WMF|Imagenes GIF|*.GIF|Iconos de Imagenes|*.ICO</source>
        <comment>23</comment>
        <translation>Immagini Bits Map|*.BMP|Immagini JPG|*.JPG|Immagini JPEG|*.JPEG|Immagini Windows Metafiles|*.WMF|Immagini GIF|*.GIF|Icone di Immagini|*.ICO</translation>
    </message>
    <message>
        <source>Se eliminarán todos las notas... ¿Quieres borrarlas?</source>
        <comment>31</comment>
        <translation>Tutte le note saranno eliminate... ¿Vuole Lei annullarli?</translation>
    </message>
    <message>
        <source>Se eliminarán todos las notas anteriores a hoy...</source>
        <comment>32</comment>
        <translation>Tutte le note di fronte a oggi saranno eliminate...</translation>
    </message>
    <message>
        <source>¿Quieres borrarlas?</source>
        <comment>32 question</comment>
        <translation>¿Vuole Lei annullarli?</translation>
    </message>
    <message>
        <source>Se ha alcanzado el tamaño máximo para el cuadro de notas</source>
        <comment>34</comment>
        <translation>La taglia del massimo è stata arrivata alla piazza di note</translation>
    </message>
    <message>
        <source>Desactivar Siempre Visible</source>
        <comment>36</comment>
        <translation>Disabilitare Finestra Sempre Visibile</translation>
    </message>
    <message>
        <source>Siempre Visible</source>
        <comment>37</comment>
        <translation>Affiggere Finestra</translation>
    </message>
    <message>
        <source>Ingrese el texto que desea buscar en todas las notas</source>
        <comment>40 prompt</comment>
        <translation>Registri il testo che Lei vuole trovare in tutte le note</translation>
    </message>
    <message>
        <source>No se encontró el texto %1</source>
        <comment>42</comment>
        <translation>Testo %1 Non Fondò</translation>
    </message>
    <message>
        <source>Sólo se almacenarán 28000 caracteres en el cuadro de notas</source>
        <comment>44</comment>
        <translation>28000 caratteri saranno immagazzinati solamente nella piazza di note</translation>
    </message>
    <message>
        <source>Guardar la Nota en un Archivo Externo</source>
        <comment>48</comment>
        <translation>Tenere la Nota in un Archivio Esterno</translation>
    </message>
    <message>
        <source>Buscar y Reemplazar ...</source>
        <comment>49 Form9</comment>
        <translation>Trovare e Sostituire ...</translation>
    </message>
    <message>
        <source>Buscar</source>
        <comment>49 Command1</comment>
        <translation>Trovare</translation>
    </message>
    <message>
        <source>Buscar Siguiente</source>
        <comment>49 Command2</comment>
        <translation>Trovare Seguente</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <comment>49 Command3</comment>
        <translation>Sostituire</translation>
    </message>
    <message>
        <source>Reemplazar Todas</source>
        <comment>49 Command4</comment>
        <translation>Sostituire Tutti</translation>
    </message>
    <message>
        <source>Buscar</source>
        <comment>49 Label1</comment>
        <translation>Trovare</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <comment>49 Label2</comment>
        <translation>Sostituire</translation>
    </message>
    <message>
        <source>Volver</source>
        <comment>49 Command5</comment>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Ingrese la fecha a la que quiere ir.(Ej: 08012003)</source>
        <comment>50</comment>
        <translation>Registri la data a che vuole andare</translation>
    </message>
    <message>
        <source>Ir a Fecha ...</source>
        <comment>50 title</comment>
        <translation>Fissare un Appuntamento ...</translation>
    </message>
</context>
<context>
    <name>varen::calendar::DayKeeper</name>
    <message>
        <source>No se puede leer %1 (%2): la nota no se abre y queda como está.</source>
        <translation>Impossibile leggere %1 (%2): la nota non si apre e resta com&apos;è.</translation>
    </message>
    <message>
        <source>%1 no es texto UTF-8 válido: la nota se muestra sólo para lectura y queda como está.</source>
        <translation>%1 non è testo UTF-8 valido: la nota si mostra in sola lettura e resta com&apos;è.</translation>
    </message>
    <message>
        <source>%1 es demasiado grande para ser una agenda (%2 bytes): no se abre y queda como está.</source>
        <translation>%1 è troppo grande per essere un&apos;agenda (%2 byte): non si apre e resta com&apos;è.</translation>
    </message>
    <message>
        <source>No se puede leer %1 (%2): la agenda no se abre y queda como está.</source>
        <translation>Impossibile leggere %1 (%2): l&apos;agenda non si apre e resta com&apos;è.</translation>
    </message>
    <message>
        <source>%1 no es texto UTF-8 válido: la agenda se muestra sólo para lectura y queda como está.</source>
        <translation>%1 non è testo UTF-8 valido: l&apos;agenda si mostra in sola lettura e resta com&apos;è.</translation>
    </message>
    <message>
        <source>%1 tiene texto que la agenda no puede repartir en sus horas sin perderlo: se muestra sólo para lectura y queda como está.</source>
        <translation>%1 contiene testo che l&apos;agenda non può ripartire nelle sue ore senza perderlo: si mostra in sola lettura e resta com&apos;è.</translation>
    </message>
    <message>
        <source>No se pudo guardar %1:
%2

Sí: intentarlo otra vez.
No: descartar los cambios de este día.
Cancelar: quedarse en este día, con el texto en pantalla.</source>
        <translation>Impossibile salvare %1:
%2

Sì: riprovare.
No: scartare le modifiche di questo giorno.
Annulla: restare su questo giorno, con il testo sullo schermo.</translation>
    </message>
    <message>
        <source>Agenda %1:</source>
        <translation>Agenda %1:</translation>
    </message>
    <message>
        <source>Nota %1:</source>
        <translation>Nota %1:</translation>
    </message>
    <message>
        <source>No se puede leer la carpeta de las notas %1: los días no muestran sus notas y no se puede guardar ninguna hasta que se pueda leer.</source>
        <translation>Impossibile leggere la cartella delle note %1: i giorni non mostrano le loro note e non se ne può salvare nessuna finché non si può leggere.</translation>
    </message>
    <message>
        <source>%1 es demasiado grande para ser una nota (%2 bytes): no se abre y queda como está.</source>
        <translation>%1 è troppo grande per essere una nota (%2 byte): non viene aperto e resta com&apos;è.</translation>
    </message>
</context>
<context>
    <name>varen::calendar::HousekeepingCommands</name>
    <message>
        <source>El valor asignado a Fecha no es una fecha válida.</source>
        <translation>Il valore assegnato per Fissare un appuntamento non è una data valida.</translation>
    </message>
    <message>
        <source>ALARMA</source>
        <translation>ALLARME</translation>
    </message>
    <message>
        <source>YA HAY CONFIGURADA UNA ALARMA PARA DICHA HORA</source>
        <translation>CI GIÀ È CONFIGURED UN ALLARME PER QUESTA ORA</translation>
    </message>
    <message>
        <source>DESEA BORRARLA Y ALMACENAR LA NUEVA ?              </source>
        <translation>LEI VUOLE ANNULLARLO E IMMAGAZZINARE IL NUOVO ?              </translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Si desea eliminar todas la notas haga clic en SI</source>
        <translation>Se Lei vuole eliminare tutte le note, opprima Sì</translation>
    </message>
    <message>
        <source>Si desea conservar las notas ya guardadas haga clic en NO</source>
        <translation>Se Lei vuole conservare le note già salvate, opprima No</translation>
    </message>
    <message>
        <source>No se pudo quitar todo; lo que queda no se ha borrado:</source>
        <translation>Non è stato possibile rimuovere tutto; ciò che resta non è stato cancellato:</translation>
    </message>
    <message>
        <source>No se pudo leer la carpeta de notas; se ha dejado como estaba:</source>
        <translation>Non è stato possibile leggere la cartella delle note; è stata lasciata com&apos;era:</translation>
    </message>
    <message>
        <source>Estas notas no se pudieron mover a la carpeta de notas conservadas y siguen en la carpeta de notas:</source>
        <translation>Non è stato possibile spostare queste note nella cartella delle note conservate; sono ancora nella cartella delle note:</translation>
    </message>
    <message>
        <source>Estas notas no se pudieron borrar y siguen en la carpeta de notas:</source>
        <translation>Non è stato possibile cancellare queste note; sono ancora nella cartella delle note:</translation>
    </message>
    <message>
        <source>Las notas conservadas están en:</source>
        <translation>Le note conservate sono in:</translation>
    </message>
    <message>
        <source>Estas carpetas no se pudieron quitar:</source>
        <translation>Non è stato possibile rimuovere queste cartelle:</translation>
    </message>
    <message>
        <source>No se pudieron leer los ajustes; se han dejado en:</source>
        <translation>Non è stato possibile leggere le impostazioni; sono state lasciate in:</translation>
    </message>
    <message>
        <source>Los ajustes dañados se conservan aparte en:</source>
        <translation>Le impostazioni danneggiate sono conservate a parte in:</translation>
    </message>
    <message>
        <source>Los ajustes guardados estaban dañados; se conservan aparte, sin borrarlos.</source>
        <translation>Le impostazioni salvate erano danneggiate; sono conservate a parte, senza cancellarle.</translation>
    </message>
</context>
<context>
    <name>varen::reminders::frmAlarma</name>
    <message>
        <source>HOLA</source>
        <translation>CIAO</translation>
    </message>
    <message>
        <source>INGRESE EL TEXTO A RECORDAR</source>
        <translation>REGISTRA IL TESTO RICORDARE</translation>
    </message>
    <message>
        <source>INGRESAR FECHA Y HORA</source>
        <translation>REGISTRARE DATA E ORA</translation>
    </message>
    <message>
        <source>ALARMA</source>
        <translation>ALLARME</translation>
    </message>
    <message>
        <source>YA HAY CONFIGURADA UNA ALARMA PARA DICHA HORA</source>
        <translation>CI GIÀ È CONFIGURED UN ALLARME PER QUESTA ORA</translation>
    </message>
    <message>
        <source>DESEA BORRARLA Y ALMACENAR LA NUEVA ?              </source>
        <translation>LEI VUOLE ANNULLARLO E IMMAGAZZINARE IL NUOVO ?              </translation>
    </message>
    <message>
        <source>No se pudo guardar la alarma %1:
%2</source>
        <translation>Non è stato possibile salvare l&apos;allarme %1:
%2</translation>
    </message>
    <message>
        <source>Estas alarmas vencieron mientras el programa estaba cerrado:</source>
        <translation>Questi allarmi sono scaduti mentre il programma era chiuso:</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>varen::reminders::MomentBoxes</name>
    <message>
        <source>Fecha u Hora no Valida</source>
        <translation>Il valore assegnò a data o ora, non è valido</translation>
    </message>
    <message>
        <source>Año</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Mes</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Día</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Minutos</source>
        <translation>Minuti</translation>
    </message>
</context>
<context>
    <name>varen::reminders::frmTarea</name>
    <message>
        <source>LUEGO SELECCIONE LA TAREA A EJECUTAR</source>
        <translation>DOPO SELEZIONI IL COMPITO ESEGUIRE</translation>
    </message>
    <message>
        <source>INGRESE 1º FECHA Y HORA</source>
        <translation>REGISTRARE 1º DATA E ORA</translation>
    </message>
    <message>
        <source>EXAMINAR</source>
        <translation>ESAMINARE</translation>
    </message>
    <message>
        <source>La tarea:</source>
        <translation>Il compito:</translation>
    </message>
    <message>
        <source>No se ha cumplido !!!</source>
        <translation>Non è stato completato !!!</translation>
    </message>
    <message>
        <source>Desea ejecutar ?</source>
        <translation>Lei vuole eseguire ?</translation>
    </message>
    <message>
        <source>No se pudo guardar la tarea:
%1</source>
        <translation>Non è stato possibile salvare il compito:
%1</translation>
    </message>
</context>
<context>
    <name>varen::reminders::TaskScheduler</name>
    <message>
        <source>No se pudo abrir la tarea:</source>
        <translation>Non è stato possibile aprire il compito:</translation>
    </message>
    <message>
        <source>No se encuentra el archivo de la tarea:</source>
        <translation>Il file del compito non si trova:</translation>
    </message>
</context>
<context>
    <name>varen::notetools::frmImprimir</name>
    <message>
        <source>Seleccione Tamaño del Papel</source>
        <translation>Seleziona la Taglia della Carta</translation>
    </message>
    <message>
        <source>Cancele con Esc</source>
        <translation>Annulli con Esc</translation>
    </message>
</context>
<context>
    <name>varen::notetools::PrintEngine</name>
    <message>
        <source>No hay ninguna impresora instalada.
¿Desea guardar la impresión como archivo PDF?</source>
        <translation>Nessuna stampante è installata.
Vuole salvare la stampa come file PDF?</translation>
    </message>
    <message>
        <source>No se pudo imprimir en %1.</source>
        <translation>Impossibile stampare su %1.</translation>
    </message>
    <message>
        <source>No se pudo terminar la impresión.</source>
        <translation>Non è stato possibile terminare la stampa.</translation>
    </message>
</context>
<context>
    <name>varen::contacts::frmCita</name>
    <message>
        <source>Escriba el texto que desea almacenar y haga clic en OK u oprima Esc para Cancelar</source>
        <translation>Lei scrive il testo che vuole immagazzinare e fa click in OK o stampa Esc per Annullare</translation>
    </message>
    <message>
        <source>Texto de la cita</source>
        <translation>Testo dell&apos;appuntamento</translation>
    </message>
</context>
<context>
    <name>varen::contacts::AnniversaryCommands</name>
    <message>
        <source>Ingrese Texto</source>
        <translation>Registri Testo</translation>
    </message>
    <message>
        <source>Buscar Aniversario</source>
        <translation>Trovare Anniversari</translation>
    </message>
    <message>
        <source>Buscar Cita</source>
        <translation>Cercare Appuntamento</translation>
    </message>
    <message>
        <source>DESEA SEGUIR BUSCANDO ?              </source>
        <translation>Lei Vuole Continuare Guardare Per ?              </translation>
    </message>
    <message>
        <source>Finalizada la búsqueda del texto: </source>
        <translation>Concluso la ricerca del testo: </translation>
    </message>
    <message>
        <source>Texto No encontrado         </source>
        <translation>Non testo trovato         </translation>
    </message>
    <message>
        <source>Aniversarios y Cumpleaños</source>
        <translation>Anniversari e Compleanno</translation>
    </message>
    <message>
        <source>No se pudo borrar %1:
%2</source>
        <translation>Impossibile eliminare %1:
%2</translation>
    </message>
    <message>
        <source>No se puede leer %1: el aniversario queda como está.</source>
        <translation>Impossibile leggere %1: l&apos;anniversario resta com&apos;è.</translation>
    </message>
</context>
<context>
    <name>varen::contacts::frmTab</name>
    <message>
        <source>Teléfono</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Teléfono / Fax</source>
        <translation>Telefono / Facsimile</translation>
    </message>
    <message>
        <source>Celular / Beeper</source>
        <translation>Cellulare / Beeper</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Ciudad</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Provincia / Estado</source>
        <translation>Provincia / Stato</translation>
    </message>
    <message>
        <source>Código Postal</source>
        <translation>Codice Postal</translation>
    </message>
    <message>
        <source>Pais</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Apuntes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Cumpleaños</source>
        <translation>Compleanno</translation>
    </message>
    <message>
        <source>Haga clic para seleccionar una Imagen</source>
        <translation>Opprima Click per selezionare un&apos;immagine</translation>
    </message>
    <message>
        <source>Nuevo Contacto</source>
        <translation>Nuovo Persona</translation>
    </message>
    <message>
        <source>Borrar Contacto</source>
        <translation>Cancelli Persona</translation>
    </message>
    <message>
        <source>Imprimir Libreta de Contactos</source>
        <translation>Stampare Personas</translation>
    </message>
    <message>
        <source>Ingrese el Nombre</source>
        <translation>Registri il Nome</translation>
    </message>
    <message>
        <source>%1 es demasiado grande para ser una página de contactos: queda como está.</source>
        <translation>%1 è troppo grande per essere una pagina di contatti: resta com&apos;è.</translation>
    </message>
    <message>
        <source>No se puede leer %1: la página se muestra sólo para lectura y queda como está.</source>
        <translation>Impossibile leggere %1: la pagina è mostrata in sola lettura e resta com&apos;è.</translation>
    </message>
    <message>
        <source>Nuevo Contacto</source>
        <comment>input title</comment>
        <translation>Nuova Persona</translation>
    </message>
    <message>
        <source>Contactos</source>
        <translation>Contatti</translation>
    </message>
</context>
<context>
    <name>varen::notetools::CipherCommands</name>
    <message>
        <source>Ingrese un número entre 1 y 999</source>
        <translation>Registri un numero tra il 1 e il 999</translation>
    </message>
    <message>
        <source>No olvide dicho número, caso contrario, no podrá recuperar el texto de la nota</source>
        <translation>Lei non dimentica questo numero, altrimenti non potrà recuperare il testo della nota !!</translation>
    </message>
    <message>
        <source>IMPORTANTE: el texto a cifrar no debe superar los 6144 caracteres (6 Kb.), ya que al codificarlo, aumenta el tamaño del archivo resultante, por lo tanto podría superar los 28000 caracteres (~28Kb.) permitidos para el cuadro de notas, y hacer irrecuperable el texto</source>
        <translation>Importante: il testo scrivere in cifra non supererebbe i 6144 caratteri (6 Kb.), da quando programmandolo, la taglia dell&apos;archivio che risulta aumenta, perciò potrebbe superare i 28000 caratteri (~28Kb.) permessi la piazza di note, e fabbricare il testo a unrecoverable</translation>
    </message>
    <message>
        <source>CIFRAR TEXTO</source>
        <translation>CIFRARE TESTO</translation>
    </message>
    <message>
        <source>Ingrese el código que utilizó para cifrar el texto</source>
        <translation>Registri il codice che scriveva in cifra il testo</translation>
    </message>
    <message>
        <source>DESCIFRAR TEXTO</source>
        <translation>DECIFRARE TESTO</translation>
    </message>
    <message>
        <source>La nota tiene caracteres que el cifrado no puede representar: la nota queda como está.</source>
        <translation>La nota contiene caratteri che la cifratura non può rappresentare: la nota resta com&apos;è.</translation>
    </message>
</context>
<context>
    <name>varen::notetools::NoteEditCommands</name>
    <message>
        <source>Pegue la Nota con CTRL + V ( o clic derecho - Pegar ) en el cuerpo del Mensaje de su Cliente de Correo</source>
        <translation>Opprima la combinazione CTRL + V ( o clic destra - Incollare ) nel corpo della comunicazione del Suo cliente della posta</translation>
    </message>
    <message>
        <source>No se puede leer %1 (%2): no se inserta nada.</source>
        <translation>Impossibile leggere %1 (%2): non si inserisce nulla.</translation>
    </message>
    <message>
        <source>%1 no es un archivo de texto: no se inserta nada.</source>
        <translation>%1 non è un file di testo: non si inserisce nulla.</translation>
    </message>
    <message>
        <source>No se pudo guardar la nota en %1 (%2): la nota sigue en el cuadro de notas.</source>
        <translation>Impossibile salvare la nota in %1 (%2): la nota resta nella piazza di note.</translation>
    </message>
    <message>
        <source>No se encontró un programa de correo para escribir el mensaje.</source>
        <translation>Non è stato trovato un programma di posta per scrivere il messaggio.</translation>
    </message>
    <message>
        <source>No está instalado el diccionario del idioma actual: la nota queda como está.</source>
        <translation>Il dizionario della lingua corrente non è installato: la nota resta com&apos;è.</translation>
    </message>
</context>
<context>
    <name>varen::notetools::NoteSearchCommands</name>
    <message>
        <source>%1 notas no se pudieron buscar: no se pueden leer o son demasiado grandes para ser notas.</source>
        <translation>%1 note non si sono potute cercare: non si possono leggere o sono troppo grandi per essere note.</translation>
    </message>
</context>
<context>
    <name>varen::notetools::Form9</name>
    <message>
        <source>Finalizada la búsqueda del texto </source>
        <translation>Concluso la ricerca del testo </translation>
    </message>
    <message>
        <source>El cuadro de texto alcanzó el máximo permitido</source>
        <translation>La piazza del testo arrivò al massimo permesso</translation>
    </message>
    <message>
        <source>Reemplazando todas las ocurrencias del texto ...</source>
        <translation>Sostituendo tutti gli avvenimenti del testo ...</translation>
    </message>
    <message>
        <source>BUSCAR TEXTO</source>
        <translation>TROVARE TESTO</translation>
    </message>
    <message>
        <source>Realizados %1 reemplazos en %2 seg.</source>
        <translation>%1 sostituzioni sono state fatte in %2 sec.</translation>
    </message>
</context>
<context>
    <name>varen::notetools::SpellingDialog</name>
    <message>
        <source>Revisar Ortografía</source>
        <translation>Rivedere Ortografia</translation>
    </message>
    <message>
        <source>No está en el diccionario:</source>
        <translation>Non è nel dizionario:</translation>
    </message>
    <message>
        <source>Sugerencias:</source>
        <translation>Suggerimenti:</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Sostituire</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Ignorare</translation>
    </message>
    <message>
        <source>Omitir Todas</source>
        <translation>Ignorare Tutte</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Aggiungere</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annullare</translation>
    </message>
    <message>
        <source>La revisión ortográfica ha finalizado.</source>
        <translation>La revisione ortografica è terminata.</translation>
    </message>
    <message>
        <source>No se pudo guardar la lista de palabras propias (%1): la palabra vale sólo en esta revisión.</source>
        <translation>Impossibile salvare l&apos;elenco di parole personali (%1): la parola vale solo per questa revisione.</translation>
    </message>
</context>
<context>
    <name>varen::reminders::frmHora</name>
    <message>
        <source>Doble clic para Salir</source>
        <translation>Click duplice per Uscita</translation>
    </message>
</context>
<context>
    <name>varen::reminders::onLineTimer</name>
    <message>
        <source>Doble clic para Salir</source>
        <translation>Click duplice per Uscita</translation>
    </message>
    <message>
        <source>No se pudo escribir el registro de conexiones:
%1</source>
        <translation>Non è stato possibile scrivere il registro delle connessioni:
%1</translation>
    </message>
</context>
<context>
    <name>varen::reminders::ConnectionLog</name>
    <message>
        <source>no se puede leer</source>
        <translation>non leggibile</translation>
    </message>
</context>
<context>
    <name>varen::utilities::FrmPost</name>
    <message>
        <source>Siempre Visible</source>
        <translation>Sempre Visibile</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Texto de la nota adhesiva</source>
        <translation>Testo della nota adesiva</translation>
    </message>
</context>
<context>
    <name>varen::utilities::MemoryLines</name>
    <message>
        <source>Memoria Fisica Usada (RAM) : </source>
        <translation>Memoria Fisica Usò (RAM) : </translation>
    </message>
    <message>
        <source>Memoria Virtual Usada : </source>
        <translation>Memoria Virtuale Usò : </translation>
    </message>
    <message>
        <source>Archivo de Paginacion Usado : </source>
        <translation>Archivio della Pagina Usò : </translation>
    </message>
    <message>
        <source>   Total =&gt; </source>
        <translation>   Totale =&gt; </translation>
    </message>
</context>
<context>
    <name>varen::utilities::frmMata</name>
    <message>
        <source>Haz doble clic para eliminar un proceso !!!</source>
        <translation>Lei fa click duplice per eliminare un processo !!!</translation>
    </message>
    <message>
        <source>No se permite terminar estos procesos:</source>
        <translation>Questi processi non possono essere terminati:</translation>
    </message>
    <message>
        <source>El programa %1 ya no está en ejecución.</source>
        <translation>Il programma %1 non è più in esecuzione.</translation>
    </message>
    <message>
        <source>Procesos</source>
        <translation>Processi</translation>
    </message>
</context>
<context>
    <name>varen::core::WriteFailure</name>
    <message>
        <source>No se pudo guardar %1:
%2</source>
        <translation>Impossibile salvare %1:
%2</translation>
    </message>
</context>
<context>
    <name>varen::utilities::frmNetOpen</name>
    <message>
        <source>No se pudieron abrir estas direcciones:</source>
        <translation>Questi indirizzi non si sono potuti aprire:</translation>
    </message>
    <message>
        <source>Sitio %1</source>
        <translation>Sito %1</translation>
    </message>
    <message>
        <source>Abrir el sitio %1</source>
        <translation>Apri il sito %1</translation>
    </message>
    <message>
        <source>Abrir los sitios marcados</source>
        <translation>Apri i siti selezionati</translation>
    </message>
</context>
<context>
    <name>varen::utilities::LauncherCommands</name>
    <message>
        <source>No se encontró ninguno de estos programas: %1</source>
        <translation>Nessuno di questi programmi è stato trovato: %1</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa: %1</source>
        <translation>Impossibile avviare il programma: %1</translation>
    </message>
    <message>
        <source>No se pudo abrir: %1</source>
        <translation>Impossibile aprire: %1</translation>
    </message>
    <message>
        <source>¿Desea apagar el sistema?</source>
        <translation>Vuole spegnere il sistema?</translation>
    </message>
    <message>
        <source>No se encontró el archivo de ayuda: %1</source>
        <translation>Il file della guida non è stato trovato: %1</translation>
    </message>
</context>
<context>
    <name>varen::utilities::frmVisualiza</name>
    <message>
        <source>No se puede leer la carpeta: %1</source>
        <translation>La cartella non può essere letta: %1</translation>
    </message>
    <message>
        <source>No se puede mostrar la imagen: %1</source>
        <translation>L&apos;immagine non può essere mostrata: %1</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Archivos</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>varen::utilities::frmCache</name>
    <message>
        <source>No se pudo abrir: %1</source>
        <translation>Impossibile aprire: %1</translation>
    </message>
</context>
<context>
    <name>varen::core::Metafile</name>
    <message>
        <source>El archivo está cortado.</source>
        <translation>Il file è troncato.</translation>
    </message>
    <message>
        <source>No es un metarchivo de Windows.</source>
        <translation>Non è un metafile di Windows.</translation>
    </message>
    <message>
        <source>El archivo está dañado: un registro pasa de su final.</source>
        <translation>Il file è danneggiato: un record supera la sua fine.</translation>
    </message>
    <message>
        <source>El metarchivo no dice su tamaño.</source>
        <translation>Il metafile non indica la sua dimensione.</translation>
    </message>
</context>
<context>
    <name>varen::core::PictureReader</name>
    <message>
        <source>El metarchivo es demasiado grande.</source>
        <translation>Il metafile è troppo grande.</translation>
    </message>
    <message>
        <source>No hay memoria para dibujar el metarchivo.</source>
        <translation>Non c&apos;è memoria sufficiente per disegnare il metafile.</translation>
    </message>
</context>
<context>
    <name>varen::i18n::AppearanceCommands</name>
    <message>
        <source>No se pudo mostrar la imagen %1:
%2</source>
        <translation>Impossibile mostrare l&apos;immagine %1:
%2</translation>
    </message>
    <message>
        <source>No se pudo quitar el inicio automático %1:
%2</source>
        <translation>Impossibile togliere l&apos;avvio automatico %1:
%2</translation>
    </message>
    <message>
        <source>Los cambios surtirán efecto la próxima vez que inicie la Aplicación</source>
        <translation>I cambi provvedranno la prossima volta effetto che comincia il programma</translation>
    </message>
    <message>
        <source>Atención !!!</source>
        <translation>Attenzione !!!</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>No es un archivo</source>
        <translation>Non è un file</translation>
    </message>
    <message>
        <source>El archivo no existe</source>
        <translation>Il file non esiste</translation>
    </message>
    <message>
        <source>El organizador ya se ejecuta al inicio con los datos de %1.
¿Ejecutarlo al inicio con estos datos en su lugar?</source>
        <translation>L&apos;agenda si avvia già all&apos;accesso con i dati di %1.
Avviarla all&apos;accesso con questi dati invece?</translation>
    </message>
    <message>
        <source>El fondo no puede mostrar esta clase de imagen: %1</source>
        <translation>Lo sfondo non può mostrare questo tipo di immagine: %1</translation>
    </message>
</context>
<context>
    <name>varen::core::QtDialogs</name>
    <message>
        <source>Color...</source>
        <translation>Colore...</translation>
    </message>
</context>
<context>
    <name>varen::exchange::BackupKeeper</name>
    <message>
        <source>No se puede crear la carpeta %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>No se pudo hacer la copia de seguridad de hoy:</source>
        <translation>Non è stato possibile fare la copia di sicurezza di oggi:</translation>
    </message>
    <message>
        <source>No se puede escribir en la carpeta de copias %1</source>
        <translation>Impossibile scrivere nella cartella delle copie %1</translation>
    </message>
    <message>
        <source>%1 no es una copia de los datos</source>
        <translation>%1 non è una copia dei dati</translation>
    </message>
    <message>
        <source>No se puede leer la copia %1: %2</source>
        <translation>Impossibile leggere la copia %1: %2</translation>
    </message>
    <message>
        <source>La copia %1 no se puede restaurar: %2. Los datos actuales no se han tocado.</source>
        <translation>La copia %1 non può essere ripristinata: %2. I dati attuali non sono stati toccati.</translation>
    </message>
    <message>
        <source>No se pudo guardar una copia de los datos actuales: %1. Los datos actuales no se han tocado.</source>
        <translation>Non è stato possibile tenere una copia dei dati attuali: %1. I dati attuali non sono stati toccati.</translation>
    </message>
    <message>
        <source>La copia no se pudo preparar: %1. Los datos actuales no se han tocado.</source>
        <translation>Non è stato possibile preparare la copia: %1. I dati attuali non sono stati toccati.</translation>
    </message>
    <message>
        <source>No se puede mover %1</source>
        <translation>Impossibile spostare %1</translation>
    </message>
    <message>
        <source>No se puede colocar %1</source>
        <translation>Impossibile mettere a posto %1</translation>
    </message>
    <message>
        <source>La copia no se pudo restaurar: %1. Los datos actuales siguen en su sitio y en la copia %2.</source>
        <translation>Non è stato possibile ripristinare la copia: %1. I dati attuali sono ancora al loro posto e nella copia %2.</translation>
    </message>
    <message>
        <source>No se pudo hacer la copia de seguridad previa; no se importó nada: %1</source>
        <translation>Non è stato possibile fare la copia preventiva; non è stato importato nulla: %1</translation>
    </message>
    <message>
        <source>La copia de seguridad se hizo sin esto:</source>
        <translation>La copia di sicurezza è stata fatta senza questo:</translation>
    </message>
</context>
<context>
    <name>varen::exchange::CommandLine</name>
    <message>
        <source>No se pudo hacer la copia de seguridad: %1</source>
        <translation>Non è stato possibile fare la copia di sicurezza: %1</translation>
    </message>
    <message>
        <source>Uso: varen --backup | --export-ical ARCHIVO | --import-ical ARCHIVO | --export-vcard ARCHIVO | --import-vcard ARCHIVO</source>
        <translation>Uso: varen --backup | --export-ical FILE | --import-ical FILE | --export-vcard FILE | --import-vcard FILE</translation>
    </message>
    <message>
        <source>El calendario está abierto con estos datos (%1): ciérrelo y vuelva a intentarlo.</source>
        <translation>Il calendario è aperto su questi dati (%1): chiudetelo e riprovate.</translation>
    </message>
    <message>
        <source>No se pudo tomar el bloqueo %1 (%2): no se ha hecho nada.</source>
        <translation>Non è stato possibile prendere il blocco %1 (%2): non è stato fatto nulla.</translation>
    </message>
    <message>
        <source>la entrada estándar</source>
        <translation>lo standard input</translation>
    </message>
    <message>
        <source>No se pudo escribir en la salida estándar.</source>
        <translation>Impossibile scrivere sullo standard output.</translation>
    </message>
    <message>
        <source>Con el calendario abierto: Herramientas &gt; Configuración &gt; Copias de Seguridad…</source>
        <translation>Con il calendario aperto: Attrezzi &gt; Configurazione &gt; Copie di sicurezza…</translation>
    </message>
    <message>
        <source>Con el calendario abierto: menú Archivo, Importar… o Exportar…</source>
        <translation>Con il calendario aperto: menu Archivio, Importa… o Esporta…</translation>
    </message>
    <message>
        <source>Otra petición de la línea de órdenes está usando estos datos (%1): espere a que termine y vuelva a intentarlo.</source>
        <translation>Un&apos;altra richiesta della riga di comando sta usando questi dati (%1): attendete che finisca e riprovate.</translation>
    </message>
    <message>
        <source>Se dejó fuera de la copia: %1</source>
        <translation>Lasciato fuori dalla copia: %1</translation>
    </message>
</context>
<context>
    <name>varen::exchange::SnapshotArchive</name>
    <message>
        <source>el archivo de la copia está dañado</source>
        <translation>il file della copia è danneggiato</translation>
    </message>
    <message>
        <source>No se puede leer %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>el archivo de la copia está dañado o incompleto</source>
        <translation>il file della copia è danneggiato o incompleto</translation>
    </message>
    <message>
        <source>la copia contiene un nombre que no es de los datos: %1</source>
        <translation>la copia contiene un nome che non fa parte dei dati: %1</translation>
    </message>
    <message>
        <source>la copia ocupa más de %1 MB al descomprimirla</source>
        <translation>la copia occupa più di %1 MB una volta decompressa</translation>
    </message>
    <message>
        <source>no es un archivo de datos (una tubería, una conexión o un dispositivo)</source>
        <translation>non è un file di dati (una pipe, un socket o un dispositivo)</translation>
    </message>
    <message>
        <source>su nombre no es texto válido y no se podría devolver igual</source>
        <translation>il suo nome non è un testo valido e non potrebbe essere restituito uguale</translation>
    </message>
</context>
<context>
    <name>varen::exchange::ImportFile</name>
    <message>
        <source>No existe el archivo %1</source>
        <translation>Il file %1 non esiste</translation>
    </message>
    <message>
        <source>%1 ocupa %2 MB: es demasiado grande para importarlo (hasta %3 MB).</source>
        <translation>%1 occupa %2 MB: è troppo grande per essere importato (fino a %3 MB).</translation>
    </message>
    <message>
        <source>No se puede leer %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 está vacío.</source>
        <translation>%1 è vuoto.</translation>
    </message>
    <message>
        <source>%1 se leyó como UTF-16.</source>
        <translation>%1 è stato letto come UTF-16.</translation>
    </message>
    <message>
        <source>%1 no es un archivo de texto.</source>
        <translation>%1 non è un file di testo.</translation>
    </message>
    <message>
        <source>%1 no está en UTF-8: se leyó como Windows-1252 (Europa occidental).</source>
        <translation>%1 non è in UTF-8: è stato letto come Windows-1252 (Europa occidentale).</translation>
    </message>
</context>
<context>
    <name>varen::exchange::VCard</name>
    <message>
        <source>línea sin sentido: %1</source>
        <translation>riga senza senso: %1</translation>
    </message>
    <message>
        <source>Línea %1 fuera de toda tarjeta: %2</source>
        <translation>Riga %1 fuori da ogni scheda: %2</translation>
    </message>
    <message>
        <source>%1 cambiado a «%2»</source>
        <translation>%1 cambiato in «%2»</translation>
    </message>
    <message>
        <source>%1 sin sitio libre: %2</source>
        <translation>%1 senza posto libero: %2</translation>
    </message>
    <message>
        <source>La tarjeta sin nombre que termina en la línea %1 no se importó: %2</source>
        <translation>La scheda senza nome che finisce alla riga %1 non è stata importata: %2</translation>
    </message>
    <message>
        <source>el nombre cambiado a «%1»</source>
        <translation>il nome cambiato in «%1»</translation>
    </message>
    <message>
        <source>%1 no tiene campo en la libreta: %2</source>
        <translation>%1 non ha campo nella rubrica: %2</translation>
    </message>
    <message>
        <source>La última tarjeta no termina (falta END:VCARD) y no se importó.</source>
        <translation>L&apos;ultima scheda non finisce (manca END:VCARD) e non è stata importata.</translation>
    </message>
    <message>
        <source>La página %1 no se pudo leer bien (%2): se exportó lo que se leyó.</source>
        <translation>La pagina %1 non si è potuta leggere bene (%2): è stato esportato ciò che si è letto.</translation>
    </message>
    <message>
        <source>%1 no contiene ninguna tarjeta de contacto (vCard).</source>
        <translation>%1 non contiene nessuna scheda di contatto (vCard).</translation>
    </message>
    <message>
        <source>%1: ninguna página de la A a la Z para este nombre</source>
        <translation>%1: nessuna pagina dalla A alla Z per questo nome</translation>
    </message>
    <message>
        <source>%1: la página %2 no se puede leer bien y queda como está</source>
        <translation>%1: la pagina %2 non si può leggere bene e resta com&apos;è</translation>
    </message>
</context>
<context>
    <name>varen::exchange::ICalendar</name>
    <message>
        <source>la agenda de ese día no se puede leer bien y queda como está</source>
        <translation>l&apos;agenda di quel giorno non si può leggere bene e resta com&apos;è</translation>
    </message>
    <message>
        <source>sin saltos de línea ni «=», «[», «]» en la agenda</source>
        <translation>senza a capo né «=», «[», «]» nell&apos;agenda</translation>
    </message>
    <message>
        <source>no cabe en la hora de la agenda</source>
        <translation>non entra nell&apos;ora dell&apos;agenda</translation>
    </message>
    <message>
        <source>la nota de ese día no se puede leer bien y queda como está</source>
        <translation>la nota di quel giorno non si può leggere bene e resta com&apos;è</translation>
    </message>
    <message>
        <source>no cabe en la nota del %1 (28000 caracteres)</source>
        <translation>non entra nella nota del %1 (28000 caratteri)</translation>
    </message>
    <message>
        <source>el aniversario de ese día no se puede leer y queda como está</source>
        <translation>l&apos;anniversario di quel giorno non si può leggere e resta com&apos;è</translation>
    </message>
    <message>
        <source>ya hay otro para ese minuto</source>
        <translation>ce n&apos;è già un altro per quel minuto</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(senza titolo)</translation>
    </message>
    <message>
        <source>«%1»: sin fecha de comienzo</source>
        <translation>«%1»: senza data di inizio</translation>
    </message>
    <message>
        <source>«%1»: la fecha de comienzo no es válida</source>
        <translation>«%1»: la data di inizio non è valida</translation>
    </message>
    <message>
        <source>zona horaria desconocida: se tomó la hora tal cual</source>
        <translation>fuso orario sconosciuto: l&apos;ora è stata presa così com&apos;è</translation>
    </message>
    <message>
        <source>dura %1 días: sólo se anotaron los primeros %2</source>
        <translation>dura %1 giorni: sono stati annotati solo i primi %2</translation>
    </message>
    <message>
        <source>hasta el %1 a las %2</source>
        <translation>fino al %1 alle %2</translation>
    </message>
    <message>
        <source>sin fecha válida</source>
        <translation>senza data valida</translation>
    </message>
    <message>
        <source>clase desconocida %1</source>
        <translation>tipo sconosciuto %1</translation>
    </message>
    <message>
        <source>%1 no se pudo leer bien (%2): se exportó lo que se leyó.</source>
        <translation>%1 non si è potuto leggere bene (%2): è stato esportato ciò che si è letto.</translation>
    </message>
    <message>
        <source>%1 no contiene ningún calendario (iCalendar).</source>
        <translation>%1 non contiene nessun calendario (iCalendar).</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>%1 «%2»: el calendario no tiene dónde ponerlo</source>
        <translation>%1 «%2»: il calendario non ha dove metterlo</translation>
    </message>
    <message>
        <source>una tarea que abriría %1 no se importa; las tareas se programan en su ventana</source>
        <translation>un&apos;attività che aprirebbe %1 non viene importata; le attività si programmano nella loro finestra</translation>
    </message>
    <message>
        <source>la zona horaria «%1» tiene reglas que ninguna zona real tiene y se deja fuera</source>
        <translation>il fuso orario «%1» ha regole che nessun fuso reale ha e viene lasciato fuori</translation>
    </message>
    <message>
        <source>no cabe en el aniversario de ese día</source>
        <translation>non entra nell&apos;anniversario di quel giorno</translation>
    </message>
    <message>
        <source>el texto es demasiado largo para una alarma</source>
        <translation>il testo è troppo lungo per un allarme</translation>
    </message>
    <message>
        <source>una alarma sin momento no se puso</source>
        <translation>un allarme senza momento non è stato impostato</translation>
    </message>
    <message>
        <source>cancelado: no se colocó</source>
        <translation>annullato: non inserito</translation>
    </message>
    <message>
        <source>se repite (%1): se colocó %2 veces, sólo entre el %3 y el %4</source>
        <translation>si ripete (%1): inserito %2 volte, solo tra il %3 e il %4</translation>
    </message>
    <message>
        <source>se repite más de %1 veces en esas fechas: las demás no se colocaron</source>
        <translation>si ripete più di %1 volte tra quelle date: le altre non sono state inserite</translation>
    </message>
    <message>
        <source>%1 alarmas de momentos ya pasados no se pusieron</source>
        <translation>%1 allarmi di momenti già passati non sono stati impostati</translation>
    </message>
    <message>
        <source>no es un elemento de este programa</source>
        <translation>non è un elemento di questo programma</translation>
    </message>
    <message>
        <source>%1 no se pudo borrar</source>
        <translation>non è stato possibile eliminare %1</translation>
    </message>
    <message>
        <source>hasta las %1</source>
        <translation>fino alle %1</translation>
    </message>
    <message>
        <source>su hora ya tenía texto: se anotó aparte, a las %1</source>
        <translation>la sua ora aveva già del testo: è stato annotato a parte, alle %1</translation>
    </message>
    <message>
        <source>Agenda del %1 a las %2: es un día pasado; el Mantenimiento de Agenda lo borrará al próximo arranque (Herramientas, Configuración)</source>
        <translation>Agenda del %1 alle %2: è un giorno passato; la Manutenzione dell&apos;Agenda lo cancellerà al prossimo avvio (Attrezzi, Configurazione)</translation>
    </message>
    <message>
        <source>el año %1 está fuera de los del calendario (%2 a %3)</source>
        <translation>l&apos;anno %1 è fuori dagli anni del calendario (da %2 a %3)</translation>
    </message>
    <message>
        <source>Importación cancelada: no se importó nada.</source>
        <translation>Importazione annullata: non è stato importato nulla.</translation>
    </message>
</context>
<context>
    <name>varen::exchange::ExchangeCommands</name>
    <message>
        <source>Copias de Seguridad…</source>
        <translation>Copie di sicurezza…</translation>
    </message>
    <message>
        <source>No se pudo hacer la copia de seguridad previa, así que no se ha cambiado nada:</source>
        <translation>Non è stato possibile fare la copia preventiva, quindi non è stato cambiato nulla:</translation>
    </message>
    <message>
        <source>¿Volver a los datos de la copia del %1?</source>
        <translation>Tornare ai dati della copia del %1?</translation>
    </message>
    <message>
        <source>Los datos actuales se guardan antes en otra copia.</source>
        <translation>I dati attuali vengono prima salvati in un&apos;altra copia.</translation>
    </message>
    <message>
        <source>Copias de Seguridad</source>
        <translation>Copie di sicurezza</translation>
    </message>
    <message>
        <source>Se volvió a la copia del %1.</source>
        <translation>I dati sono tornati alla copia del %1.</translation>
    </message>
    <message>
        <source>Los datos de antes están en la copia %1.</source>
        <translation>I dati di prima sono nella copia %1.</translation>
    </message>
    <message>
        <source>Esa copia no pudo guardar lo que sigue; las carpetas de antes, con ello, están enteras en %1:</source>
        <translation>Quella copia non ha potuto contenere quanto segue; le cartelle di prima, con questo, sono conservate intere in %1:</translation>
    </message>
</context>
<context>
    <name>varen::exchange::frmCopias</name>
    <message>
        <source>Copias de Seguridad</source>
        <translation>Copie di sicurezza</translation>
    </message>
    <message>
        <source>Cada día se guarda una copia de las notas, la agenda, las alarmas, las tareas, los aniversarios, los contactos y los ajustes. Elija una copia para volver a ella: antes se guarda otra con los datos actuales.</source>
        <translation>Ogni giorno si conserva una copia delle note, dell&apos;agenda, degli allarmi, delle attività, degli anniversari, dei contatti e delle impostazioni. Scegliete una copia per tornarci: prima se ne conserva un&apos;altra con i dati attuali.</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Copia del día</source>
        <translation>Copia del giorno</translation>
    </message>
    <message>
        <source>Antes de borrar todas las notas</source>
        <translation>Prima di cancellare tutte le note</translation>
    </message>
    <message>
        <source>Antes de borrar las notas anteriores a hoy</source>
        <translation>Prima di cancellare le note precedenti a oggi</translation>
    </message>
    <message>
        <source>Antes de restaurar los valores</source>
        <translation>Prima di ripristinare i valori</translation>
    </message>
    <message>
        <source>Antes de importar</source>
        <translation>Prima di importare</translation>
    </message>
    <message>
        <source>Antes de volver a una copia</source>
        <translation>Prima di tornare a una copia</translation>
    </message>
    <message>
        <source>Copias</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Antes de sincronizar</source>
        <translation>Prima di sincronizzare</translation>
    </message>
</context>
<context>
    <name>varen::shell::ProgramOptions</name>
    <message>
        <source>Uso: varen [opción]</source>
        <translation>Uso: varen [opzione]</translation>
    </message>
    <message>
        <source>Varen&apos;s Calendar, una agenda personal en torno a un calendario mensual. Sin opciones abre la agenda.</source>
        <translation>Varen&apos;s Calendar, un&apos;agenda personale attorno a un calendario mensile. Senza opzioni apre l&apos;agenda.</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>muestra esta ayuda</source>
        <translation>mostra questo aiuto</translation>
    </message>
    <message>
        <source>muestra la versión</source>
        <translation>mostra la versione</translation>
    </message>
    <message>
        <source>guarda ahora una copia de seguridad de los datos</source>
        <translation>salva ora una copia di sicurezza dei dati</translation>
    </message>
    <message>
        <source>escribe la agenda, las alarmas, los aniversarios, las tareas y las notas en un archivo iCalendar</source>
        <translation>scrive l&apos;agenda, gli allarmi, gli anniversari, le attività e le note in un file iCalendar</translation>
    </message>
    <message>
        <source>añade los eventos de un archivo iCalendar a los datos</source>
        <translation>aggiunge gli eventi di un file iCalendar ai dati</translation>
    </message>
    <message>
        <source>escribe los contactos en un archivo vCard</source>
        <translation>scrive i contatti in un file vCard</translation>
    </message>
    <message>
        <source>añade los contactos de un archivo vCard a la libreta</source>
        <translation>aggiunge i contatti di un file vCard alla rubrica</translation>
    </message>
    <message>
        <source>termina en cuanto se ha dibujado la primera ventana, tras escribir &quot;shown&quot;; sirve para medir el arranque</source>
        <translation>termina appena la prima finestra è stata disegnata, dopo aver scritto &quot;shown&quot;; serve a misurare l&apos;avvio</translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Variables de entorno:</source>
        <translation>Variabili d&apos;ambiente:</translation>
    </message>
    <message>
        <source>la carpeta de los datos y de la configuración (si no se da: %1)</source>
        <translation>la cartella dei dati e della configurazione (se non indicata: %1)</translation>
    </message>
    <message>
        <source>Para eliminar los datos del organizador: %1</source>
        <translation>Per rimuovere i dati dell&apos;organizer: %1</translation>
    </message>
    <message>
        <source>Varen&apos;s Calendar, versión %1</source>
        <translation>Varen&apos;s Calendar, versione %1</translation>
    </message>
    <message>
        <source>Opción desconocida: %1. Use varen --help para ver las opciones.</source>
        <translation>Opzione sconosciuta: %1. Usare varen --help per vedere le opzioni.</translation>
    </message>
    <message>
        <source>un calendario (iCalendar) o unos contactos (vCard) que importar, como al abrirlos con la agenda; si ya está abierta, se importan en ella</source>
        <translation>un calendario (iCalendar) o dei contatti (vCard) da importare, come aprendoli con l&apos;agenda; se è già aperta, vi vengono importati</translation>
    </message>
    <message>
        <source>guarda la cuenta de un servidor CalDAV; la contraseña se lee de la entrada estándar y se guarda en el almacén de secretos del escritorio</source>
        <translation>salva l&apos;account di un server CalDAV; la password viene letta dall&apos;input standard e conservata nel portachiavi del desktop</translation>
    </message>
    <message>
        <source>sincroniza el calendario con esa cuenta (la contraseña, del almacén de secretos o de la entrada estándar); borrar más de la cuarta parte de los elementos pide --confirm-deletions</source>
        <translation>sincronizza il calendario con quell&apos;account (la password dal portachiavi o dall&apos;input standard); eliminare più di un quarto degli elementi richiede --confirm-deletions</translation>
    </message>
</context>
<context>
    <name>varen::exchange::RestoreJournal</name>
    <message>
        <source>Una restauración de los datos quedó a medias y no se pudo terminar ni deshacer. Los datos siguen en %1 y en la copia %2; no se ha borrado nada.</source>
        <translation>Un ripristino dei dati è rimasto a metà e non è stato possibile né terminarlo né annullarlo. I dati sono ancora in %1 e nella copia %2; non è stato cancellato nulla.</translation>
    </message>
    <message>
        <source>Una restauración de la copia %1 quedó a medias: se ha deshecho y los datos están como estaban antes de ella.</source>
        <translation>Un ripristino della copia %1 è rimasto a metà: è stato annullato e i dati sono com&apos;erano prima.</translation>
    </message>
    <message>
        <source>Una restauración de la copia %1 quedó a medias: se ha terminado. Los datos de antes están en la copia %2.</source>
        <translation>Un ripristino della copia %1 è rimasto a metà: è stato terminato. I dati di prima sono nella copia %2.</translation>
    </message>
    <message>
        <source>Una restauración de la copia %1 se interrumpió antes de cambiar nada: los datos están como estaban antes de ella.</source>
        <translation>Un ripristino della copia %1 è stato interrotto prima di cambiare qualcosa: i dati sono come prima.</translation>
    </message>
</context>
<context>
    <name>varen::reminders::ReminderCommands</name>
    <message>
        <source>Alarma de las %1</source>
        <translation>Allarme delle %1</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Mostra</translation>
    </message>
</context>
<context>
    <name>varen::exchange::ExchangeReport</name>
    <message>
        <source>Cambiado: %1</source>
        <translation>Modificato: %1</translation>
    </message>
    <message>
        <source>Omitido: %1</source>
        <translation>Omesso: %1</translation>
    </message>
    <message>
        <source>Hecho: %1</source>
        <translation>Fatto: %1</translation>
    </message>
</context>
<context>
    <name>varen::exchange::FileExchangeCommands</name>
    <message>
        <source>Importar Calendario (iCalendar)</source>
        <translation>Importa calendario (iCalendar)</translation>
    </message>
    <message>
        <source>Exportar Calendario (iCalendar)</source>
        <translation>Esporta calendario (iCalendar)</translation>
    </message>
    <message>
        <source>Importar Contactos (vCard)</source>
        <translation>Importa contatti (vCard)</translation>
    </message>
    <message>
        <source>Exportar Contactos (vCard)</source>
        <translation>Esporta contatti (vCard)</translation>
    </message>
    <message>
        <source>%1 no es un calendario (iCalendar) ni una libreta de contactos (vCard).</source>
        <translation>%1 non è né un calendario (iCalendar) né una rubrica (vCard).</translation>
    </message>
    <message>
        <source>No se ha importado nada.</source>
        <translation>Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Importando…</source>
        <translation>Importazione…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancelando…</source>
        <translation>Annullamento…</translation>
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
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>No se pudo pasar los archivos al calendario abierto: %1</source>
        <translation>Impossibile passare i file al calendario aperto: %1</translation>
    </message>
</context>
<context>
    <name>varen::calendar::MonthGrid</name>
    <message>
        <source>Día abierto</source>
        <translation>Giorno aperto</translation>
    </message>
    <message>
        <source>Mes</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Año</source>
        <translation>Anno</translation>
    </message>
</context>
<context>
    <name>varen::calendar::NotePage</name>
    <message>
        <source>Nota del día</source>
        <translation>Nota del giorno</translation>
    </message>
</context>
<context>
    <name>varen::shell::frmCalendario</name>
    <message>
        <source>Longitud de la nota</source>
        <translation>Lunghezza della nota</translation>
    </message>
    <message>
        <source>Posición del cursor</source>
        <translation>Posizione del cursore</translation>
    </message>
    <message>
        <source>Línea</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Ora</translation>
    </message>
</context>
<context>
    <name>varen::sync::DavClient</name>
    <message>
        <source>la dirección del servidor no es una dirección web</source>
        <translation>l&apos;indirizzo del server non è un indirizzo web</translation>
    </message>
    <message>
        <source>la dirección del servidor debe empezar por https://, para que la contraseña no viaje a la vista</source>
        <translation>l&apos;indirizzo del server deve iniziare con https://, perché la password non viaggi in chiaro</translation>
    </message>
    <message>
        <source>el certificado del servidor no se pudo verificar (%1): no se envió nada</source>
        <translation>non è stato possibile verificare il certificato del server (%1): non è stato inviato nulla</translation>
    </message>
    <message>
        <source>el servidor no acepta ese usuario y contraseña</source>
        <translation>il server non accetta quell&apos;utente e quella password</translation>
    </message>
    <message>
        <source>el servidor respondió %1</source>
        <translation>il server ha risposto %1</translation>
    </message>
    <message>
        <source>se detuvo al cerrar el organizador</source>
        <translation>interrotta alla chiusura dell&apos;organizer</translation>
    </message>
    <message>
        <source>el servidor remite a otro (%1): no se le envió nada; si es el suyo, escriba esa dirección en la cuenta</source>
        <translation>il server rimanda a un altro (%1): non gli è stato inviato nulla; se è il suo, scriva quell&apos;indirizzo nell&apos;account</translation>
    </message>
    <message>
        <source>la respuesta del servidor pasa de %1 MB y no se leyó</source>
        <translation>la risposta del server supera %1 MB e non è stata letta</translation>
    </message>
</context>
<context>
    <name>varen::sync::DavDiscovery</name>
    <message>
        <source>el servidor no dice quién es el usuario (current-user-principal)</source>
        <translation>il server non dice chi è l&apos;utente (current-user-principal)</translation>
    </message>
    <message>
        <source>el servidor no ofrece calendarios ni libretas de direcciones a este usuario</source>
        <translation>il server non offre a questo utente né calendari né rubriche</translation>
    </message>
</context>
<context>
    <name>varen::sync::SyncState</name>
    <message>
        <source>la línea %1 no se entiende</source>
        <translation>la riga %1 non si capisce</translation>
    </message>
    <message>
        <source>es demasiado grande</source>
        <translation>è troppo grande</translation>
    </message>
</context>
<context>
    <name>varen::sync::CalendarSync</name>
    <message>
        <source>Versión del servidor: </source>
        <translation>Versione del server: </translation>
    </message>
    <message>
        <source>la nota de ese día no se puede leer bien y queda como está</source>
        <translation>la nota di quel giorno non si può leggere esattamente e resta com&apos;è</translation>
    </message>
    <message>
        <source>Versión del servidor de %1: %2</source>
        <translation>Versione del server di %1: %2</translation>
    </message>
    <message>
        <source>el estado de la última sincronización no se pudo leer (%1): se comparó elemento por elemento</source>
        <translation>non è stato possibile leggere lo stato dell&apos;ultima sincronizzazione (%1): gli elementi sono stati confrontati uno per uno</translation>
    </message>
    <message>
        <source>la sincronización borraría %1 elementos de %2: se pregunta antes</source>
        <translation>la sincronizzazione eliminerebbe %1 elementi su %2: chiede prima</translation>
    </message>
    <message>
        <source>no se pudo guardar una copia de los datos antes de cambiarlos: no se sincronizó</source>
        <translation>non è stato possibile salvare una copia dei dati prima di cambiarli: non si è sincronizzato</translation>
    </message>
    <message>
        <source>%1 no se pudo enviar: %2</source>
        <translation>non è stato possibile inviare %1: %2</translation>
    </message>
    <message>
        <source>%1 no se pudo borrar en el servidor (%2)</source>
        <translation>non è stato possibile eliminare %1 sul server (%2)</translation>
    </message>
    <message>
        <source>%1 cambió en los dos lados: la versión del servidor se guardó en la nota del día</source>
        <translation>%1 è cambiato da entrambe le parti: la versione del server è stata conservata nella nota del giorno</translation>
    </message>
    <message>
        <source>%1 vino de otro programa y se cambió aquí: se envía como un elemento propio</source>
        <translation>%1 veniva da un altro programma ed è stato modificato qui: viene inviato come elemento proprio</translation>
    </message>
    <message>
        <source>%1 vino de otro programa y sólo se borró aquí una parte: no se borra en el servidor</source>
        <translation>%1 viene da un altro programma e qui ne è stata eliminata solo una parte: non viene eliminato sul server</translation>
    </message>
    <message>
        <source>%1 cambió aquí y en el otro programa: se queda aquí como un elemento propio</source>
        <translation>%1 è cambiato qui e nell&apos;altro programma: resta qui come elemento proprio</translation>
    </message>
    <message>
        <source>%1: el servidor no lo dio; se intentará en la próxima sincronización</source>
        <translation>%1: il server non l&apos;ha dato; si riproverà alla prossima sincronizzazione</translation>
    </message>
</context>
<context>
    <name>varen::sync::SyncCommandLine</name>
    <message>
        <source>No se pudo usar la cuenta: %1</source>
        <translation>Non è stato possibile usare l&apos;account: %1</translation>
    </message>
    <message>
        <source>Cuenta guardada: %1 en %2, calendario %3.</source>
        <translation>Account salvato: %1 su %2, calendario %3.</translation>
    </message>
    <message>
        <source>No hay ninguna cuenta de sincronización: guárdela antes con --sync-account.</source>
        <translation>Non c&apos;è nessun account di sincronizzazione: salvatelo prima con --sync-account.</translation>
    </message>
    <message>
        <source>No se sincronizó: %1</source>
        <translation>Non si è sincronizzato: %1</translation>
    </message>
    <message>
        <source>Si es lo que quiere, vuelva a pedirlo con --sync --confirm-deletions.</source>
        <translation>Se è ciò che volete, richiedetelo con --sync --confirm-deletions.</translation>
    </message>
    <message>
        <source>La contraseña se guardó en el almacén de secretos del escritorio.</source>
        <translation>La password è stata conservata nel portachiavi del desktop.</translation>
    </message>
    <message>
        <source>La contraseña no se guarda (%1): --sync la leerá de la entrada estándar cada vez.</source>
        <translation>La password non viene conservata (%1): --sync la leggerà dall&apos;input standard ogni volta.</translation>
    </message>
    <message>
        <source>No se pudo leer la contraseña guardada (%1): se lee de la entrada estándar.</source>
        <translation>Non è stato possibile leggere la password conservata (%1): viene letta dall&apos;input standard.</translation>
    </message>
    <message>
        <source>Se sincronizó en parte: %1 elementos no pasaron (están en la lista de arriba).</source>
        <translation>Sincronizzato in parte: %1 elementi non sono passati (sono nell&apos;elenco sopra).</translation>
    </message>
    <message>
        <source>Con el calendario abierto: Herramientas &gt; Sincronizar…</source>
        <translation>Con il calendario aperto: Attrezzi &gt; Sincronizza…</translation>
    </message>
    <message>
        <source>Uso: varen --sync-account DIRECCIÓN USUARIO [--notes-as-events | --notes-as-journal] (la contraseña en la entrada estándar) | --sync [--confirm-deletions]</source>
        <translation>Uso: varen --sync-account INDIRIZZO UTENTE [--notes-as-events | --notes-as-journal] (la password sull&apos;input standard) | --sync [--confirm-deletions]</translation>
    </message>
</context>
<context>
    <name>varen::sync::PasswordStore</name>
    <message>
        <source>el almacén de secretos del escritorio no respondió</source>
        <translation>il portachiavi del desktop non ha risposto</translation>
    </message>
</context>
<context>
    <name>varen::sync::AccountSync</name>
    <message>
        <source>el servidor no ofrece calendarios a este usuario</source>
        <translation>il server non offre calendari a questo utente</translation>
    </message>
    <message>
        <source>no se pudo crear el calendario en el servidor (%1)</source>
        <translation>non è stato possibile creare il calendario sul server (%1)</translation>
    </message>
    <message>
        <source>Se creó el calendario %1 en el servidor.</source>
        <translation>Il calendario %1 è stato creato sul server.</translation>
    </message>
    <message>
        <source>Se creó la libreta de direcciones %1 en el servidor.</source>
        <translation>La rubrica %1 è stata creata sul server.</translation>
    </message>
    <message>
        <source>No se pudo crear una libreta de direcciones en el servidor (%1): los contactos no se sincronizan.</source>
        <translation>Non è stato possibile creare una rubrica sul server (%1): i contatti non vengono sincronizzati.</translation>
    </message>
    <message>
        <source>enviados %1, recibidos %2, borrados aquí %3, borrados en el servidor %4, conflictos %5.</source>
        <translation>inviati %1, ricevuti %2, eliminati qui %3, eliminati sul server %4, conflitti %5.</translation>
    </message>
    <message>
        <source>Calendario: %1</source>
        <translation>Calendario: %1</translation>
    </message>
    <message>
        <source>Contactos: %1</source>
        <translation>Contatti: %1</translation>
    </message>
</context>
<context>
    <name>varen::sync::ContactSync</name>
    <message>
        <source>la página %1 de la libreta no se puede leer bien (%2): no se sincronizaron los contactos</source>
        <translation>la pagina %1 della rubrica non si può leggere esattamente (%2): i contatti non sono stati sincronizzati</translation>
    </message>
    <message>
        <source>el estado de la última sincronización de contactos no se pudo leer (%1): se comparó uno por uno</source>
        <translation>lo stato dell&apos;ultima sincronizzazione dei contatti non si è potuto leggere (%1): sono stati confrontati uno per uno</translation>
    </message>
    <message>
        <source>la sincronización borraría %1 contactos de %2: se pregunta antes</source>
        <translation>la sincronizzazione eliminerebbe %1 contatti su %2: viene chiesto prima</translation>
    </message>
    <message>
        <source>no se pudo guardar una copia de los datos antes de cambiarlos: no se sincronizó</source>
        <translation>non è stato possibile salvare una copia dei dati prima di cambiarli: non è stato sincronizzato nulla</translation>
    </message>
    <message>
        <source>%1 no se pudo enviar: %2</source>
        <translation>%1 non è stato possibile inviarlo: %2</translation>
    </message>
    <message>
        <source>no es una tarjeta de contacto</source>
        <translation>non è un biglietto da visita</translation>
    </message>
    <message>
        <source>%1 cambió en los dos lados: la versión del servidor se guardó como otro contacto</source>
        <translation>%1 è cambiato su entrambi i lati: la versione del server è stata salvata come un altro contatto</translation>
    </message>
    <message>
        <source>el servidor no la da</source>
        <translation>il server non la fornisce</translation>
    </message>
</context>
<context>
    <name>varen::sync::SyncCommands</name>
    <message>
        <source>Sincronizar…</source>
        <translation>Sincronizza…</translation>
    </message>
    <message>
        <source>Leyendo la contraseña guardada…</source>
        <translation>Lettura della password conservata…</translation>
    </message>
    <message>
        <source>No hay ninguna contraseña guardada para esta cuenta: escríbala.</source>
        <translation>Nessuna password è conservata per questo account: scrivetela.</translation>
    </message>
    <message>
        <source>La contraseña guardada no se pudo leer (%1): escríbala; se recuerda hasta que se cierre el organizador.</source>
        <translation>Non è stato possibile leggere la password conservata (%1): scrivetela; viene ricordata fino alla chiusura dell&apos;organizer.</translation>
    </message>
    <message>
        <source>Escriba la dirección del servidor.</source>
        <translation>Scrivete l&apos;indirizzo del server.</translation>
    </message>
    <message>
        <source>No se puede usar esa dirección: %1</source>
        <translation>Quell&apos;indirizzo non si può usare: %1</translation>
    </message>
    <message>
        <source>Probando la conexión…</source>
        <translation>Prova della connessione…</translation>
    </message>
    <message>
        <source>No se pudo conectar: %1</source>
        <translation>Impossibile connettersi: %1</translation>
    </message>
    <message>
        <source>Conexión correcta: %1 calendarios y %2 libretas de direcciones.</source>
        <translation>Connessione riuscita: %1 calendari e %2 rubriche.</translation>
    </message>
    <message>
        <source>Al guardar la cuenta se crea un calendario en el servidor.</source>
        <translation>Salvando l&apos;account si crea un calendario sul server.</translation>
    </message>
    <message>
        <source>Guardando la cuenta…</source>
        <translation>Salvataggio dell&apos;account…</translation>
    </message>
    <message>
        <source>No se guardó la cuenta: %1</source>
        <translation>L&apos;account non è stato salvato: %1</translation>
    </message>
    <message>
        <source>Cuenta guardada. La contraseña se guardó en el almacén de secretos del escritorio.</source>
        <translation>Account salvato. La password è stata conservata nel portachiavi del desktop.</translation>
    </message>
    <message>
        <source>Cuenta guardada. La contraseña no se pudo guardar en el almacén de secretos (%1): se recuerda solo hasta que se cierre el organizador.</source>
        <translation>Account salvato. Non è stato possibile conservare la password nel portachiavi (%1): viene ricordata solo fino alla chiusura dell&apos;organizer.</translation>
    </message>
    <message>
        <source>No se sincronizó: la libreta de contactos sigue abierta.</source>
        <translation>Non sincronizzato: la rubrica dei contatti è ancora aperta.</translation>
    </message>
    <message>
        <source>Sincronizando… (no se puede editar)</source>
        <translation>Sincronizzazione… (modifiche sospese)</translation>
    </message>
    <message>
        <source>No se sincronizó: el día abierto no se pudo guardar.</source>
        <translation>Non sincronizzato: non è stato possibile salvare il giorno aperto.</translation>
    </message>
    <message>
        <source>Sincronizando…</source>
        <translation>Sincronizzazione…</translation>
    </message>
    <message>
        <source>Sincronización terminada.</source>
        <translation>Sincronizzazione terminata.</translation>
    </message>
    <message>
        <source>La sincronización borraría %1 elementos, aquí o en el servidor.</source>
        <translation>La sincronizzazione eliminerebbe %1 elementi, qui o sul server.</translation>
    </message>
    <message>
        <source>¿Seguir y borrarlos?</source>
        <translation>Continuare ed eliminarli?</translation>
    </message>
    <message>
        <source>Sincronizar</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>No se sincronizó: no se ha borrado nada.</source>
        <translation>Non sincronizzato: non è stato eliminato nulla.</translation>
    </message>
    <message>
        <source>La sincronización automática borraría %1 elementos: confírmelo en Sincronizar…</source>
        <translation>La sincronizzazione automatica eliminerebbe %1 elementi: confermatelo in Sincronizza…</translation>
    </message>
    <message>
        <source>No se sincronizó: %1</source>
        <translation>Non sincronizzato: %1</translation>
    </message>
    <message>
        <source>Sincronización fallida: %1</source>
        <translation>Sincronizzazione non riuscita: %1</translation>
    </message>
    <message>
        <source>Sincronización automática: %1</source>
        <translation>Sincronizzazione automatica: %1</translation>
    </message>
    <message>
        <source>Sincronización automática: falta la contraseña; escríbala en Sincronizar…</source>
        <translation>Sincronizzazione automatica: manca la password; scrivetela in Sincronizza…</translation>
    </message>
    <message>
        <source>Sincronización automática: la contraseña guardada no se pudo leer (%1)</source>
        <translation>Sincronizzazione automatica: non è stato possibile leggere la password conservata (%1)</translation>
    </message>
    <message>
        <source>Sincronización terminada en parte: %1 elementos no pasaron (están en la lista).</source>
        <translation>Sincronizzazione terminata in parte: %1 elementi non sono passati (sono nell&apos;elenco).</translation>
    </message>
</context>
<context>
    <name>varen::sync::frmSincronizar</name>
    <message>
        <source>Sincronizar</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Dirección del servidor:</source>
        <translation>Indirizzo del server:</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Probar conexión</source>
        <translation>Prova connessione</translation>
    </message>
    <message>
        <source>Calendario:</source>
        <translation>Calendario:</translation>
    </message>
    <message>
        <source>Libreta de direcciones:</source>
        <translation>Rubrica:</translation>
    </message>
    <message>
        <source>(se elige al guardar la cuenta)</source>
        <translation>(scelto al salvataggio dell&apos;account)</translation>
    </message>
    <message>
        <source>Sincronizar cada</source>
        <translation>Sincronizza ogni</translation>
    </message>
    <message>
        <source>minutos</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Minutos entre una sincronización y la siguiente</source>
        <translation>Minuti tra una sincronizzazione e la successiva</translation>
    </message>
    <message>
        <source>Guardar cuenta</source>
        <translation>Salva account</translation>
    </message>
    <message>
        <source>Sincronizar ahora</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Progreso de la sincronización</source>
        <translation>Avanzamento della sincronizzazione</translation>
    </message>
    <message>
        <source>Informe de la última sincronización</source>
        <translation>Resoconto dell&apos;ultima sincronizzazione</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Notas del día como eventos de todo el día (los teléfonos las muestran)</source>
        <translation>Note del giorno come eventi di tutto il giorno (i telefoni le mostrano)</translation>
    </message>
</context>
<context>
    <name>varen::sync::CollectionSync</name>
    <message>
        <source>la respuesta del servidor no se entiende (no es XML de WebDAV)</source>
        <translation>la risposta del server non si capisce (non è XML WebDAV)</translation>
    </message>
    <message>
        <source>el estado de la sincronización no se pudo guardar (%1): la próxima lo rehará</source>
        <translation>lo stato della sincronizzazione non si è potuto salvare (%1): la prossima lo rifarà</translation>
    </message>
</context>
<context>
    <name>varen::sync::ItemNames</name>
    <message>
        <source>%1 a las %2</source>
        <translation>%1 alle %2</translation>
    </message>
    <message>
        <source>la nota del %1</source>
        <translation>la nota del %1</translation>
    </message>
    <message>
        <source>la alarma del %1 a las %2</source>
        <translation>l&apos;allarme del %1 alle %2</translation>
    </message>
    <message>
        <source>la tarea del %1 a las %2</source>
        <translation>l&apos;attività del %1 alle %2</translation>
    </message>
    <message>
        <source>el aniversario del %1</source>
        <translation>l&apos;anniversario del %1</translation>
    </message>
    <message>
        <source>«%1» del servidor</source>
        <translation>«%1» del server</translation>
    </message>
</context>
<context>
    <name>varen::shell::FileHandoff</name>
    <message>
        <source>No hay pantalla donde abrir el organizador, ni ninguno abierto en estos datos (%1): no se importó %2.</source>
        <translation>Non c&apos;è uno schermo dove aprire l&apos;organizer, né uno aperto su questi dati (%1): %2 non è stato importato.</translation>
    </message>
</context>
<context>
    <name>varen::core::TextFile</name>
    <message>
        <source>pasa de %1 bytes</source>
        <translation>supera i %1 byte</translation>
    </message>
    <message>
        <source>dice ser UTF-8 y no lo es del todo</source>
        <translation>dice di essere UTF-8 e non lo è del tutto</translation>
    </message>
</context>
<context>
    <name>varen::platform::RegularFile</name>
    <message>
        <source>no es un archivo de datos</source>
        <translation>non è un file di dati</translation>
    </message>
</context>
<context>
    <name>varen::reminders::frmAvisoAlarma</name>
    <message>
        <source>Texto de la alarma</source>
        <translation>Testo dell&apos;allarme</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
