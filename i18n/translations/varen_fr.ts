<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="es_ES">
<context>
    <name>frmCalendario</name>
    <message>
        <source>Enero</source>
        <comment>cmbMes(1)</comment>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>Febrero</source>
        <comment>cmbMes(2)</comment>
        <translation>Février</translation>
    </message>
    <message>
        <source>Marzo</source>
        <comment>cmbMes(3)</comment>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Abril</source>
        <comment>cmbMes(4)</comment>
        <translation>Avril</translation>
    </message>
    <message>
        <source>Mayo</source>
        <comment>cmbMes(5)</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Junio</source>
        <comment>cmbMes(6)</comment>
        <translation>Juin</translation>
    </message>
    <message>
        <source>Julio</source>
        <comment>cmbMes(7)</comment>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>Agosto</source>
        <comment>cmbMes(8)</comment>
        <translation>Août</translation>
    </message>
    <message>
        <source>Septiembre</source>
        <comment>cmbMes(9)</comment>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>Octubre</source>
        <comment>cmbMes(10)</comment>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>Noviembre</source>
        <comment>cmbMes(11)</comment>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>Diciembre</source>
        <comment>cmbMes(12)</comment>
        <translation>Décembre</translation>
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
        <translation>JEU</translation>
    </message>
    <message>
        <source>VIE</source>
        <comment>lblViernes</comment>
        <translation>VEN</translation>
    </message>
    <message>
        <source>SAB</source>
        <comment>lblSabado</comment>
        <translation>SAM</translation>
    </message>
    <message>
        <source>DOM</source>
        <comment>lblDomingo</comment>
        <translation>DIM</translation>
    </message>
    <message>
        <source>Hoy</source>
        <comment>Toolbar1.Buttons(1)</comment>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Desactivar Siempre Visible</source>
        <comment>Toolbar1.Buttons(2) on</comment>
        <translation>Mettre Hors Fonction Fenêtre Toujours Visible</translation>
    </message>
    <message>
        <source>Fijar Ventana</source>
        <comment>Toolbar1.Buttons(2) off</comment>
        <translation>Arranger la Fenêtre</translation>
    </message>
    <message>
        <source>Borrar Nota</source>
        <comment>Toolbar1.Buttons(3)</comment>
        <translation>Effacer la Note</translation>
    </message>
    <message>
        <source>Alarma</source>
        <comment>Toolbar1.Buttons(4)</comment>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Libreta Telefónica</source>
        <comment>Toolbar1.Buttons(5)</comment>
        <translation>Cahier de Téléphone</translation>
    </message>
    <message>
        <source>Ayuda del Programa</source>
        <comment>Toolbar1.Buttons(7)</comment>
        <translation>Aide du Programme</translation>
    </message>
    <message>
        <source>Versión</source>
        <comment>Toolbar1.Buttons(8)</comment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Salir</source>
        <comment>Toolbar1.Buttons(9)</comment>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Año Anterior</source>
        <comment>Command11</comment>
        <translation>Année Antérieure</translation>
    </message>
    <message>
        <source>Mes Anterior</source>
        <comment>Command12</comment>
        <translation>Mois Antérieur</translation>
    </message>
    <message>
        <source>Mes Siguiente</source>
        <comment>Command10</comment>
        <translation>Mois Prochain</translation>
    </message>
    <message>
        <source>Año Siguiente</source>
        <comment>Command9</comment>
        <translation>Année Prochaine</translation>
    </message>
    <message>
        <source>Haga clic en el día que quiera colocar una nota.</source>
        <comment>Text2</comment>
        <translation>Faites le clic en le jour que vous voulez placer une note.</translation>
    </message>
    <message>
        <source>Nota</source>
        <comment>TabStrip1(1)</comment>
        <translation>Note</translation>
    </message>
    <message>
        <source>Agenda</source>
        <comment>TabStrip1(2)</comment>
        <translation>Ordre du Jour</translation>
    </message>
    <message>
        <source>Archivo</source>
        <comment>mnuArchivo</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Alarma</source>
        <comment>mnuOKalarma</comment>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Añadir Archivo de Texto</source>
        <comment>mnuAbrir</comment>
        <translation>Ajouter un Dossier de Texte</translation>
    </message>
    <message>
        <source>Guardar Nota Como ...</source>
        <comment>mnuGuardar</comment>
        <translation>Garder la Note Comme ...</translation>
    </message>
    <message>
        <source>Enviar Nota x E-Mail</source>
        <comment>mnuNotaMail</comment>
        <translation>Envoyer la Note x E-Mail</translation>
    </message>
    <message>
        <source>Ir a Fecha ...</source>
        <comment>mnuIr</comment>
        <translation>Aller Dater ...</translation>
    </message>
    <message>
        <source>Borrar Nota</source>
        <comment>mnuBorrar</comment>
        <translation>Effacer la Note</translation>
    </message>
    <message>
        <source>Borrar Notas Anteriores a Hoy</source>
        <comment>mnuAnterior</comment>
        <translation>Effacer les Notes Antérieures à Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Borrar Todas las Notas</source>
        <comment>mnuTodas</comment>
        <translation>Effacer Toutes les Notes</translation>
    </message>
    <message>
        <source>Aniversarios y Cumpleaños</source>
        <comment>mnuCitas</comment>
        <translation>Anniversaires et Fêtes</translation>
    </message>
    <message>
        <source>Agregar</source>
        <comment>mnuAcita</comment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Borrar</source>
        <comment>mnuBcita</comment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Buscar</source>
        <comment>mnuBuscarCita</comment>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <comment>mnuImpCita</comment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <comment>mnuIcita</comment>
        <translation>Montrer</translation>
    </message>
    <message>
        <source>Imprimir Nota</source>
        <comment>mnuImprimir</comment>
        <translation>Imprimez la Note</translation>
    </message>
    <message>
        <source>Imprimir Agenda del Día</source>
        <comment>mnuImpreAgen</comment>
        <translation>Imprimer l&apos;Agenda du Jour</translation>
    </message>
    <message>
        <source>Salir</source>
        <comment>mnuSalir</comment>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <comment>mnuRestore</comment>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Salir</source>
        <comment>mnuexit</comment>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Edición</source>
        <comment>mnuEdicion</comment>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <comment>mnuDeshacer</comment>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>Cortar</source>
        <comment>mnuCortar</comment>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copiar</source>
        <comment>mnuCopiar</comment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Pegar</source>
        <comment>mnuPegar</comment>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Borrar Texto Seleccionado</source>
        <comment>mnuEliminar</comment>
        <translation>Effacer le Texte Sélectionné</translation>
    </message>
    <message>
        <source>Seleccionar Todo</source>
        <comment>mnuSeleccionar</comment>
        <translation>Sélectionner Tout</translation>
    </message>
    <message>
        <source>Quitar Selección</source>
        <comment>mnuAnular</comment>
        <translation>Enlever la Sélection</translation>
    </message>
    <message>
        <source>Revisar Ortografía</source>
        <comment>mnuOrtogra</comment>
        <translation>Réviser l&apos;Orthographe</translation>
    </message>
    <message>
        <source>Convertir Texto Seleccionado</source>
        <comment>mnuConvertir</comment>
        <translation>Convertir le Texte Sélectionné</translation>
    </message>
    <message>
        <source>Mayúsculas</source>
        <comment>mnuMayus</comment>
        <translation>Majuscules</translation>
    </message>
    <message>
        <source>Minúsculas</source>
        <comment>mnuMinus</comment>
        <translation>Minuscules</translation>
    </message>
    <message>
        <source>Buscar y Reemplazar en Nota Actual</source>
        <comment>mnuBuscarActual</comment>
        <translation>Chercher et Replacer dans la Note Courante</translation>
    </message>
    <message>
        <source>Buscar Texto en Todas las Notas</source>
        <comment>mnuBuscar</comment>
        <translation>Chercher le Texte dans Toutes les Notes</translation>
    </message>
    <message>
        <source>Sig. Coincidencia en Todas las Notas</source>
        <comment>mnuBuscarSig</comment>
        <translation>Coïncidence Suivante dans Toutes les Notes</translation>
    </message>
    <message>
        <source>Añadir Fecha a la Nota</source>
        <comment>mnuFecha</comment>
        <translation>Ajouter la Date à la Note</translation>
    </message>
    <message>
        <source>Pieles</source>
        <comment>mnuSkin</comment>
        <translation>Peaux</translation>
    </message>
    <message>
        <source>Imagen de Fondo</source>
        <comment>mnuPielFoto</comment>
        <translation>Image de Fond</translation>
    </message>
    <message>
        <source>Color de Fondo</source>
        <comment>mnuPielColor</comment>
        <translation>Couleur de Fond</translation>
    </message>
    <message>
        <source>Dias - Fuente y Tamaño</source>
        <comment>mnuDiasFuente</comment>
        <translation>Jours - Police et Dimension</translation>
    </message>
    <message>
        <source>Fuente Días Hábiles</source>
        <comment>mnuFuenteHabil</comment>
        <translation>Police Jours Ouvrables</translation>
    </message>
    <message>
        <source>Fuente Fin de Semana</source>
        <comment>mnuFuenteWeek</comment>
        <translation>Police Fin de Semaine</translation>
    </message>
    <message>
        <source>Fuente de la Nota</source>
        <comment>mnuTipo</comment>
        <translation>Police de la Note</translation>
    </message>
    <message>
        <source>Color de Fondo de la Nota</source>
        <comment>mnuFondo</comment>
        <translation>Couleur de Fond de la Note</translation>
    </message>
    <message>
        <source>Herramientas</source>
        <comment>mnuHerramientas</comment>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Configuración</source>
        <comment>mnuConfigura</comment>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Restaurar Valores</source>
        <comment>mnuColorOriginal</comment>
        <translation>Restaurer les Valeurs</translation>
    </message>
    <message>
        <source>Mantenimiento de Agenda</source>
        <comment>mnuMantener</comment>
        <translation>Entretien de l&apos;Agenda</translation>
    </message>
    <message>
        <source>Sonido Alarma Horaria</source>
        <comment>mnuAlarmaHora</comment>
        <translation>Son pour l&apos;Alarme Horaire</translation>
    </message>
    <message>
        <source>Melodía para la Alarma</source>
        <comment>mnuMelodia</comment>
        <translation>Mélodie pour l&apos;Alarme</translation>
    </message>
    <message>
        <source>Siempre Visible</source>
        <comment>mnuFijar</comment>
        <translation>Toujours Visible</translation>
    </message>
    <message>
        <source>Ejecutar al Inicio</source>
        <comment>mnuInicio</comment>
        <translation>Exécuter au Début</translation>
    </message>
    <message>
        <source>Reloj Inicio Aplicación</source>
        <comment>mnuInicioReloj</comment>
        <translation>Horloge au Début de l&apos;Application</translation>
    </message>
    <message>
        <source>Tiempo Conexión al Inicio</source>
        <comment>mnuConexionInicio</comment>
        <translation>Temps de Connexion au Début</translation>
    </message>
    <message>
        <source>Lunes a Domingo</source>
        <comment>mnuLunDom</comment>
        <translation>Lundi à Dimanche</translation>
    </message>
    <message>
        <source>Domingo a Sábado</source>
        <comment>mnuDomSab</comment>
        <translation>Dimanche à Samedi</translation>
    </message>
    <message>
        <source>Solapa Agenda</source>
        <comment>mnuSolAge</comment>
        <translation>Onglet Ordre du Jour</translation>
    </message>
    <message>
        <source>Solapa Nota</source>
        <comment>mnuSolNota</comment>
        <translation>Onglet Note</translation>
    </message>
    <message>
        <source>Lenguaje</source>
        <comment>mnuIdioma</comment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Español</source>
        <comment>mnuEspaniol</comment>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Inglés</source>
        <comment>mnuIngles</comment>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Francés</source>
        <comment>mnuFrances</comment>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>mnuItaliano</comment>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Portugués</source>
        <comment>mnuPortugues</comment>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Cifrar el Texto de la Nota</source>
        <comment>mnuCifrar</comment>
        <translation>Chiffrer le Texte de la Note</translation>
    </message>
    <message>
        <source>Descifrar el Texto de la Nota</source>
        <comment>mnuDescifrar</comment>
        <translation>Déchiffrer le Texte de la Note</translation>
    </message>
    <message>
        <source>Abrir Sitios Web</source>
        <comment>mnuOpenNet</comment>
        <translation>Ouvrir des Sites Web</translation>
    </message>
    <message>
        <source>Programador de Tareas</source>
        <comment>mnuTarea</comment>
        <translation>Programmateur de Tâches</translation>
    </message>
    <message>
        <source>Libreta Telefónica</source>
        <comment>mnuLibreta</comment>
        <translation>Cahier de Téléphone</translation>
    </message>
    <message>
        <source>Empleo de la Memoria del Sistema</source>
        <comment>mnuMemoria</comment>
        <translation>Emploi de la Mémoire du Système</translation>
    </message>
    <message>
        <source>Visualizador de Imágenes</source>
        <comment>mnuViewer</comment>
        <translation>Visionneuse d&apos;Images</translation>
    </message>
    <message>
        <source>Eliminar Procesos Activos</source>
        <comment>mnuMata</comment>
        <translation>Éliminer les Processus Actifs</translation>
    </message>
    <message>
        <source>Internet Tiempo de Conexión</source>
        <comment>mnuOnLineTimer</comment>
        <translation>Internet Temps de Connexion</translation>
    </message>
    <message>
        <source>Reloj</source>
        <comment>mnuHoraFecha</comment>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Accesos Directos</source>
        <comment>mnuWin</comment>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Calculadora</source>
        <comment>mnuCalcula</comment>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Block de Notas</source>
        <comment>mnuBlock</comment>
        <translation>Bloc-notes</translation>
    </message>
    <message>
        <source>Diagnóstico de Hardware</source>
        <comment>mnuHardware</comment>
        <translation>Diagnostic du Matériel</translation>
    </message>
    <message>
        <source>Información del Sistema</source>
        <comment>mnuInfoSystema</comment>
        <translation>Information du Système</translation>
    </message>
    <message>
        <source>Enviar Correo</source>
        <comment>mnuMailto</comment>
        <translation>Envoyer un Courrier</translation>
    </message>
    <message>
        <source>Ventana D.O.S.</source>
        <comment>mnuDOS</comment>
        <translation>Fenêtre D.O.S.</translation>
    </message>
    <message>
        <source>Apagar Sistema</source>
        <comment>mnuApagar</comment>
        <translation>Éteindre le Système</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <comment>mnuAyuda</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Uso del Programa</source>
        <comment>mnuHelp</comment>
        <translation>Emploi du Programme</translation>
    </message>
    <message>
        <source>Versión de Varen&apos;s Calendar</source>
        <comment>mnuAcerca</comment>
        <translation>Version du Calendrier de Varen</translation>
    </message>
    <message>
        <source>Sitio Web del Autor</source>
        <comment>mnuWWW</comment>
        <translation>Site Web de l&apos;Auteur</translation>
    </message>
    <message>
        <source>Correo del Autor</source>
        <comment>mnuMail</comment>
        <translation>Courrier de l&apos;Auteur</translation>
    </message>
</context>
<context>
    <name>lengua</name>
    <message>
        <source>Archivos de Texto (*.TXT)|*.TXT</source>
        <comment>7</comment>
        <translation>Dossiers de Texte (*.TXT)|*.TXT</translation>
    </message>
    <message>
        <source>El tamaño del archivo a insertar supera la capacidad permitida del cuadro de notas ... ¿Quieres insertar los primeros ~28Kb del archivo de todas formas?</source>
        <comment>8</comment>
        <translation>¿La dimension du dossier insérer vainc la capacité permise du carré de notes . . . Est-ce que vous voulez insérer les premiers ceux ~28Kb du dossier dans tous les chemins?</translation>
    </message>
    <message>
        <source>La suma del contenido del cuadro de texto más el tamaño del archivo a insertar supera la capacidad permitida del cuadro de notas (~28Kb.)... ¿Quieres insertar sólo parte del archivo de todas formas?</source>
        <comment>9</comment>
        <translation>La somme du contenu du carré du texte, plus de la dimension du dossier insérer, vainc la capacité permise du carré de notes (~28Kb. ). . . Est-ce que vous voulez insérer seulement partie du dossier dans tous les chemins?</translation>
    </message>
    <message>
        <source>El cuadro de texto alcanzó el máximo permitido. No se puede insertar ningún archivo !! </source>
        <comment>10</comment>
        <translation>Le carré du texte a atteint le maximum permis. Vous ne pouvez pas insérer tout dossier !!</translation>
    </message>
    <message>
        <source>Tamaño Máximo Permitido en Cuadro de Notas (~28Kb.)</source>
        <comment>10 title</comment>
        <translation>Dimension Maximale Permise dans Carré de Notes (~28Kb.)</translation>
    </message>
    <message>
        <source>Finalizada la búsqueda del texto %1</source>
        <comment>13</comment>
        <translation>Conclu la recherche du texte %1</translation>
    </message>
    <message>
        <source>BUSCAR TEXTO</source>
        <comment>40</comment>
        <translation>TROUVER LE TEXTE</translation>
    </message>
    <message>
        <source>IMPORTANTE: el texto a cifrar no debe superar los 6144 caracteres (6 Kb.), ya que al codificarlo, aumenta el tamaño del archivo resultante, por lo tanto podría superar los 28000 caracteres (~28Kb.) permitidos para el cuadro de notas, y hacer irrecuperable el texto</source>
        <comment>18</comment>
        <translation>IMPORTANT: le texte chiffrer ne devrait pas vaincre les 6144 caractères (6 Kb.), depuis quand le coder, la dimension du résultant dossier augmente, par conséquent il pourrait vaincre les 28000 caractères (~28Kb.) tenus du carré de notes compte, et faire irrécupérable le texte</translation>
    </message>
    <message>
        <source>CIFRAR TEXTO</source>
        <comment>18 title</comment>
        <translation>CHIFFRER LE TEXTE</translation>
    </message>
    <message>
        <source>Se ha guardado la nota actual en: %1</source>
        <comment>20</comment>
        <translation>La note courante a été sauvée dans: %1</translation>
    </message>
    <message>
        <source>Archivos de Audio WAV|*.WAV</source>
        <comment>21</comment>
        <translation>Dossiers de Sonore WAV|*.WAV</translation>
    </message>
    <message>
        <source>Imagenes Mapa de Bits|*.BMP|Imagenes JPG|*.JPG|Imagenes JPEG|*.JPEG|Imagenes Windows Metafiles|*.WMF|Imagenes GIF|*.GIF|Iconos de Imagenes|*.ICO</source>
        <comment>23</comment>
        <translation>Images Bits Map|*.BMP|Images JPG|*.JPG|Images JPEG|*.JPEG|Images Windows Metafiles|*.WMF|Images GIF|*.GIF|Icônes d&apos;Images|*.ICO</translation>
    </message>
    <message>
        <source>Se eliminarán todos las notas... ¿Quieres borrarlas?</source>
        <comment>31</comment>
        <translation>Toutes les notes seront éliminées... Est-ce que vous voulez les effacer?</translation>
    </message>
    <message>
        <source>Se eliminarán todos las notas anteriores a hoy...</source>
        <comment>32</comment>
        <translation>Toutes les notes avant aujourd&apos;hui seront éliminées...</translation>
    </message>
    <message>
        <source>¿Quieres borrarlas?</source>
        <comment>32 question</comment>
        <translation>Est-ce que vous voulez les effacer?</translation>
    </message>
    <message>
        <source>Se ha alcanzado el tamaño máximo para el cuadro de notas</source>
        <comment>34</comment>
        <translation>La dimension maximale a été atteinte pour le carré de notes</translation>
    </message>
    <message>
        <source>Desactivar Siempre Visible</source>
        <comment>36</comment>
        <translation>Non Fenêtre Toujours Visible</translation>
    </message>
    <message>
        <source>Siempre Visible</source>
        <comment>37</comment>
        <translation>Arranger la Fenêtre</translation>
    </message>
    <message>
        <source>Ingrese el texto que desea buscar en todas las notas</source>
        <comment>40 prompt</comment>
        <translation>Entrez le texte que vous voulez chercher dans toutes les notes</translation>
    </message>
    <message>
        <source>No se encontró el texto %1</source>
        <comment>42</comment>
        <translation>Le texte %1 n&apos;a pas trouvé</translation>
    </message>
    <message>
        <source>Sólo se almacenarán 28000 caracteres en el cuadro de notas</source>
        <comment>44</comment>
        <translation>28000 caractères seront entreposés dans le carré de notes seulement</translation>
    </message>
    <message>
        <source>Guardar la Nota en un Archivo Externo</source>
        <comment>48</comment>
        <translation>Garder la Note dans un Dossier Externe</translation>
    </message>
    <message>
        <source>Buscar y Reemplazar ...</source>
        <comment>49 Form9</comment>
        <translation>Chercher et Replacer ...</translation>
    </message>
    <message>
        <source>Buscar</source>
        <comment>49 Command1</comment>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Buscar Siguiente</source>
        <comment>49 Command2</comment>
        <translation>Trouver Ensuite</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <comment>49 Command3</comment>
        <translation>Replacer</translation>
    </message>
    <message>
        <source>Reemplazar Todas</source>
        <comment>49 Command4</comment>
        <translation>Replacer Tout</translation>
    </message>
    <message>
        <source>Buscar</source>
        <comment>49 Label1</comment>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <comment>49 Label2</comment>
        <translation>Replacer</translation>
    </message>
    <message>
        <source>Volver</source>
        <comment>49 Command5</comment>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Ingrese la fecha a la que quiere ir.(Ej: 08012003)</source>
        <comment>50</comment>
        <translation>Entrez la date à qui veut aller</translation>
    </message>
    <message>
        <source>Ir a Fecha ...</source>
        <comment>50 title</comment>
        <translation>Aller Dater ...</translation>
    </message>
</context>
<context>
    <name>varen::calendar::DayKeeper</name>
    <message>
        <source>No se puede leer %1 (%2): la nota no se abre y queda como está.</source>
        <translation>Impossible de lire %1 (%2) : la note n&apos;est pas ouverte et reste telle quelle.</translation>
    </message>
    <message>
        <source>%1 no es texto UTF-8 válido: la nota se muestra sólo para lectura y queda como está.</source>
        <translation>%1 n&apos;est pas un texte UTF-8 valide : la note est affichée en lecture seule et reste telle quelle.</translation>
    </message>
    <message>
        <source>%1 es demasiado grande para ser una agenda (%2 bytes): no se abre y queda como está.</source>
        <translation>%1 est trop grand pour être un agenda (%2 octets) : il n&apos;est pas ouvert et reste tel quel.</translation>
    </message>
    <message>
        <source>No se puede leer %1 (%2): la agenda no se abre y queda como está.</source>
        <translation>Impossible de lire %1 (%2) : l&apos;agenda n&apos;est pas ouvert et reste tel quel.</translation>
    </message>
    <message>
        <source>%1 no es texto UTF-8 válido: la agenda se muestra sólo para lectura y queda como está.</source>
        <translation>%1 n&apos;est pas un texte UTF-8 valide : l&apos;agenda est affiché en lecture seule et reste tel quel.</translation>
    </message>
    <message>
        <source>%1 tiene texto que la agenda no puede repartir en sus horas sin perderlo: se muestra sólo para lectura y queda como está.</source>
        <translation>%1 contient du texte que l&apos;agenda ne peut pas répartir dans ses heures sans le perdre : il est affiché en lecture seule et reste tel quel.</translation>
    </message>
    <message>
        <source>No se pudo guardar %1:
%2

Sí: intentarlo otra vez.
No: descartar los cambios de este día.
Cancelar: quedarse en este día, con el texto en pantalla.</source>
        <translation>Impossible d&apos;enregistrer %1 :
%2

Oui : essayer de nouveau.
Non : abandonner les modifications de ce jour.
Annuler : rester sur ce jour, avec le texte à l&apos;écran.</translation>
    </message>
    <message>
        <source>Agenda %1:</source>
        <translation>Agenda %1 :</translation>
    </message>
    <message>
        <source>Nota %1:</source>
        <translation>Note %1 :</translation>
    </message>
    <message>
        <source>No se puede leer la carpeta de las notas %1: los días no muestran sus notas y no se puede guardar ninguna hasta que se pueda leer.</source>
        <translation>Le dossier des notes %1 ne peut pas être lu : les jours ne montrent pas leurs notes et aucune ne peut être enregistrée tant qu&apos;il ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1 es demasiado grande para ser una nota (%2 bytes): no se abre y queda como está.</source>
        <translation>%1 est trop grand pour être une note (%2 octets) : il n&apos;est pas ouvert et reste tel quel.</translation>
    </message>
</context>
<context>
    <name>varen::calendar::HousekeepingCommands</name>
    <message>
        <source>El valor asignado a Fecha no es una fecha válida.</source>
        <translation>La valeur assignée pour Dater n&apos;est pas une date valide.</translation>
    </message>
    <message>
        <source>ALARMA</source>
        <translation>ALARME</translation>
    </message>
    <message>
        <source>YA HAY CONFIGURADA UNA ALARMA PARA DICHA HORA</source>
        <translation>LÀ EST DÉJÀ CONFIGURÉ UNE ALARME POUR CETTE HEURE</translation>
    </message>
    <message>
        <source>DESEA BORRARLA Y ALMACENAR LA NUEVA ?              </source>
        <translation>VOULEZ VOUS L&apos;EFFACER ET ENTREPOSER LE NOUVEAU ?              </translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Si desea eliminar todas la notas haga clic en SI</source>
        <translation>Si vous voulez éliminer toutes les notes, opprimez OUI</translation>
    </message>
    <message>
        <source>Si desea conservar las notas ya guardadas haga clic en NO</source>
        <translation>Si vous voulez garder les notes déjà enregistrées, opprimez NON</translation>
    </message>
    <message>
        <source>No se pudo quitar todo; lo que queda no se ha borrado:</source>
        <translation>Tout n&apos;a pas pu être supprimé ; ce qui reste n&apos;a pas été effacé :</translation>
    </message>
    <message>
        <source>No se pudo leer la carpeta de notas; se ha dejado como estaba:</source>
        <translation>Le dossier des notes n&apos;a pas pu être lu ; il a été laissé tel quel :</translation>
    </message>
    <message>
        <source>Estas notas no se pudieron mover a la carpeta de notas conservadas y siguen en la carpeta de notas:</source>
        <translation>Ces notes n&apos;ont pas pu être déplacées dans le dossier des notes conservées et sont toujours dans le dossier des notes :</translation>
    </message>
    <message>
        <source>Estas notas no se pudieron borrar y siguen en la carpeta de notas:</source>
        <translation>Ces notes n&apos;ont pas pu être effacées et sont toujours dans le dossier des notes :</translation>
    </message>
    <message>
        <source>Las notas conservadas están en:</source>
        <translation>Les notes conservées sont dans :</translation>
    </message>
    <message>
        <source>Estas carpetas no se pudieron quitar:</source>
        <translation>Ces dossiers n&apos;ont pas pu être supprimés :</translation>
    </message>
    <message>
        <source>No se pudieron leer los ajustes; se han dejado en:</source>
        <translation>Les réglages n&apos;ont pas pu être lus ; ils ont été laissés dans :</translation>
    </message>
    <message>
        <source>Los ajustes dañados se conservan aparte en:</source>
        <translation>Les réglages endommagés sont conservés à part dans :</translation>
    </message>
    <message>
        <source>Los ajustes guardados estaban dañados; se conservan aparte, sin borrarlos.</source>
        <translation>Les réglages enregistrés étaient endommagés ; ils sont conservés à part, sans être effacés.</translation>
    </message>
</context>
<context>
    <name>varen::reminders::frmAlarma</name>
    <message>
        <source>HOLA</source>
        <translation>BONJOUR</translation>
    </message>
    <message>
        <source>INGRESE EL TEXTO A RECORDAR</source>
        <translation>ENTREZ LE TEXTE POUR SE SOUVENIR</translation>
    </message>
    <message>
        <source>INGRESAR FECHA Y HORA</source>
        <translation>ENTREZ DATE ET HEURE</translation>
    </message>
    <message>
        <source>ALARMA</source>
        <translation>ALARME</translation>
    </message>
    <message>
        <source>YA HAY CONFIGURADA UNA ALARMA PARA DICHA HORA</source>
        <translation>LÀ EST DÉJÀ CONFIGURÉ UNE ALARME POUR CETTE HEURE</translation>
    </message>
    <message>
        <source>DESEA BORRARLA Y ALMACENAR LA NUEVA ?              </source>
        <translation>VOULEZ VOUS L&apos;EFFACER ET ENTREPOSER LE NOUVEAU ?              </translation>
    </message>
    <message>
        <source>No se pudo guardar la alarma %1:
%2</source>
        <translation>L&apos;alarme %1 n&apos;a pas pu être enregistrée :
%2</translation>
    </message>
    <message>
        <source>Estas alarmas vencieron mientras el programa estaba cerrado:</source>
        <translation>Ces alarmes sont échues pendant que le programme était fermé :</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>varen::reminders::MomentBoxes</name>
    <message>
        <source>Fecha u Hora no Valida</source>
        <translation>La valeur a assigné à date ou heure, n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Año</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Mes</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Día</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Heure</translation>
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
        <translation> APRÈS SÉLECTIONNEZ LA TÂCHE POUR EXÉCUTER</translation>
    </message>
    <message>
        <source>INGRESE 1º FECHA Y HORA</source>
        <translation>ENTREZ 1º DATE ET HEURE</translation>
    </message>
    <message>
        <source>EXAMINAR</source>
        <translation>EXAMINER</translation>
    </message>
    <message>
        <source>La tarea:</source>
        <translation>La tâche:</translation>
    </message>
    <message>
        <source>No se ha cumplido !!!</source>
        <translation>N&apos;a pas été complété !!!</translation>
    </message>
    <message>
        <source>Desea ejecutar ?</source>
        <translation>Vous voulez exécuter ?</translation>
    </message>
    <message>
        <source>No se pudo guardar la tarea:
%1</source>
        <translation>La tâche n&apos;a pas pu être enregistrée :
%1</translation>
    </message>
</context>
<context>
    <name>varen::reminders::TaskScheduler</name>
    <message>
        <source>No se pudo abrir la tarea:</source>
        <translation>La tâche n&apos;a pas pu être ouverte :</translation>
    </message>
    <message>
        <source>No se encuentra el archivo de la tarea:</source>
        <translation>Le fichier de la tâche est introuvable :</translation>
    </message>
</context>
<context>
    <name>varen::notetools::frmImprimir</name>
    <message>
        <source>Seleccione Tamaño del Papel</source>
        <translation>Sélectionnez la Dimension du Papier</translation>
    </message>
    <message>
        <source>Cancele con Esc</source>
        <translation>Annulez avec Esc</translation>
    </message>
</context>
<context>
    <name>varen::notetools::PrintEngine</name>
    <message>
        <source>No hay ninguna impresora instalada.
¿Desea guardar la impresión como archivo PDF?</source>
        <translation>Aucune imprimante n&apos;est installée.
Voulez-vous enregistrer l&apos;impression dans un fichier PDF ?</translation>
    </message>
    <message>
        <source>No se pudo imprimir en %1.</source>
        <translation>Impossible d&apos;imprimer sur %1.</translation>
    </message>
    <message>
        <source>No se pudo terminar la impresión.</source>
        <translation>L&apos;impression n&apos;a pas pu être terminée.</translation>
    </message>
</context>
<context>
    <name>varen::contacts::frmCita</name>
    <message>
        <source>Escriba el texto que desea almacenar y haga clic en OK u oprima Esc para Cancelar</source>
        <translation>Vous écrivez le texte que vous voulez entreposer et vous faites le click dans OK ou presse Esc pour Annuler</translation>
    </message>
    <message>
        <source>Texto de la cita</source>
        <translation>Texte du rendez-vous</translation>
    </message>
</context>
<context>
    <name>varen::contacts::AnniversaryCommands</name>
    <message>
        <source>Ingrese Texto</source>
        <translation>Entrez-vous le Texte</translation>
    </message>
    <message>
        <source>Buscar Aniversario</source>
        <translation>Trouver Anniversaires</translation>
    </message>
    <message>
        <source>Buscar Cita</source>
        <translation>Chercher le Rendez-Vous</translation>
    </message>
    <message>
        <source>DESEA SEGUIR BUSCANDO ?              </source>
        <translation>VOUS VOULEZ CONTINUER CHERCHER ?              </translation>
    </message>
    <message>
        <source>Finalizada la búsqueda del texto: </source>
        <translation>Conclu la recherche du texte: </translation>
    </message>
    <message>
        <source>Texto No encontrado         </source>
        <translation>Ne trouvez pas texte         </translation>
    </message>
    <message>
        <source>Aniversarios y Cumpleaños</source>
        <translation>Anniversaires</translation>
    </message>
    <message>
        <source>No se pudo borrar %1:
%2</source>
        <translation>Impossible de supprimer %1 :
%2</translation>
    </message>
    <message>
        <source>No se puede leer %1: el aniversario queda como está.</source>
        <translation>Impossible de lire %1 : l&apos;anniversaire reste tel quel.</translation>
    </message>
</context>
<context>
    <name>varen::contacts::frmTab</name>
    <message>
        <source>Teléfono</source>
        <translation>Téléphonez</translation>
    </message>
    <message>
        <source>Teléfono / Fax</source>
        <translation>Téléphonez / Télécopie</translation>
    </message>
    <message>
        <source>Celular / Beeper</source>
        <translation>Cellulaire / Beeper</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Ciudad</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Provincia / Estado</source>
        <translation>Province / État</translation>
    </message>
    <message>
        <source>Código Postal</source>
        <translation>Code Postal</translation>
    </message>
    <message>
        <source>Pais</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Apuntes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Cumpleaños</source>
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Haga clic para seleccionar una Imagen</source>
        <translation>Faites Déclic pour sélectionner une Image</translation>
    </message>
    <message>
        <source>Nuevo Contacto</source>
        <translation>Nouveau Personne</translation>
    </message>
    <message>
        <source>Borrar Contacto</source>
        <translation>Effacer Personne</translation>
    </message>
    <message>
        <source>Imprimir Libreta de Contactos</source>
        <translation>Imprimer Personnes</translation>
    </message>
    <message>
        <source>Ingrese el Nombre</source>
        <translation>Entrez le Nom</translation>
    </message>
    <message>
        <source>%1 es demasiado grande para ser una página de contactos: queda como está.</source>
        <translation>%1 est trop grand pour être une page de contacts : il reste tel quel.</translation>
    </message>
    <message>
        <source>No se puede leer %1: la página se muestra sólo para lectura y queda como está.</source>
        <translation>Impossible de lire %1 : la page est affichée en lecture seule et reste telle quelle.</translation>
    </message>
    <message>
        <source>Nuevo Contacto</source>
        <comment>input title</comment>
        <translation>Nouvelle Personne</translation>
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
        <translation>Entrez un nombre entre 1 et 999</translation>
    </message>
    <message>
        <source>No olvide dicho número, caso contrario, no podrá recuperar el texto de la nota</source>
        <translation>vous n&apos;oubliez pas ce nombre, autrement, ne sera pas capable de retrouver le texte de la note !!</translation>
    </message>
    <message>
        <source>IMPORTANTE: el texto a cifrar no debe superar los 6144 caracteres (6 Kb.), ya que al codificarlo, aumenta el tamaño del archivo resultante, por lo tanto podría superar los 28000 caracteres (~28Kb.) permitidos para el cuadro de notas, y hacer irrecuperable el texto</source>
        <translation>IMPORTANT: le texte chiffrer ne devrait pas vaincre les 6144 caractères (6 Kb.), depuis quand le coder, la dimension du résultant dossier augmente, par conséquent il pourrait vaincre les 28000 caractères (~28Kb.) tenus du carré de notes compte, et faire irrécupérable le texte</translation>
    </message>
    <message>
        <source>CIFRAR TEXTO</source>
        <translation>CHIFFRER LE TEXTE</translation>
    </message>
    <message>
        <source>Ingrese el código que utilizó para cifrar el texto</source>
        <translation>Entrez le code qui chiffrait le texte</translation>
    </message>
    <message>
        <source>DESCIFRAR TEXTO</source>
        <translation>DÉCHIFFRER LE TEXTE</translation>
    </message>
    <message>
        <source>La nota tiene caracteres que el cifrado no puede representar: la nota queda como está.</source>
        <translation>La note contient des caractères que le chiffrement ne peut pas représenter : la note reste telle quelle.</translation>
    </message>
</context>
<context>
    <name>varen::notetools::NoteEditCommands</name>
    <message>
        <source>Pegue la Nota con CTRL + V ( o clic derecho - Pegar ) en el cuerpo del Mensaje de su Cliente de Correo</source>
        <translation>Opprimez la combinaison CTRL + V ( ou déclic droit - Coller ) dans le corps du message de votre client du courrier</translation>
    </message>
    <message>
        <source>No se puede leer %1 (%2): no se inserta nada.</source>
        <translation>Impossible de lire %1 (%2) : rien n&apos;est inséré.</translation>
    </message>
    <message>
        <source>%1 no es un archivo de texto: no se inserta nada.</source>
        <translation>%1 n&apos;est pas un fichier texte : rien n&apos;est inséré.</translation>
    </message>
    <message>
        <source>No se pudo guardar la nota en %1 (%2): la nota sigue en el cuadro de notas.</source>
        <translation>Impossible d&apos;enregistrer la note dans %1 (%2) : la note reste dans le carré de notes.</translation>
    </message>
    <message>
        <source>No se encontró un programa de correo para escribir el mensaje.</source>
        <translation>Aucun programme de courrier n&apos;a été trouvé pour écrire le message.</translation>
    </message>
    <message>
        <source>No está instalado el diccionario del idioma actual: la nota queda como está.</source>
        <translation>Le dictionnaire de la langue courante n&apos;est pas installé : la note reste telle quelle.</translation>
    </message>
</context>
<context>
    <name>varen::notetools::NoteSearchCommands</name>
    <message>
        <source>%1 notas no se pudieron buscar: no se pueden leer o son demasiado grandes para ser notas.</source>
        <translation>%1 notes n&apos;ont pas pu être cherchées : elles sont illisibles ou trop grandes pour être des notes.</translation>
    </message>
</context>
<context>
    <name>varen::notetools::Form9</name>
    <message>
        <source>Finalizada la búsqueda del texto </source>
        <translation>Conclu la recherche du texte </translation>
    </message>
    <message>
        <source>El cuadro de texto alcanzó el máximo permitido</source>
        <translation>Le carré du texte a atteint le maximum permis</translation>
    </message>
    <message>
        <source>Reemplazando todas las ocurrencias del texto ...</source>
        <translation>Replacer tous les événements du texte ...</translation>
    </message>
    <message>
        <source>BUSCAR TEXTO</source>
        <translation>TROUVER LE TEXTE</translation>
    </message>
    <message>
        <source>Realizados %1 reemplazos en %2 seg.</source>
        <translation>%1 substitutions ont été faites en %2 sec.</translation>
    </message>
</context>
<context>
    <name>varen::notetools::SpellingDialog</name>
    <message>
        <source>Revisar Ortografía</source>
        <translation>Réviser l&apos;Orthographe</translation>
    </message>
    <message>
        <source>No está en el diccionario:</source>
        <translation>Absent du dictionnaire :</translation>
    </message>
    <message>
        <source>Sugerencias:</source>
        <translation>Suggestions :</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Omitir Todas</source>
        <translation>Ignorer Tout</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>La revisión ortográfica ha finalizado.</source>
        <translation>La vérification de l&apos;orthographe est terminée.</translation>
    </message>
    <message>
        <source>No se pudo guardar la lista de palabras propias (%1): la palabra vale sólo en esta revisión.</source>
        <translation>Impossible d&apos;enregistrer la liste de mots personnels (%1) : le mot ne vaut que pour cette vérification.</translation>
    </message>
</context>
<context>
    <name>varen::reminders::frmHora</name>
    <message>
        <source>Doble clic para Salir</source>
        <translation>Click double pour Sortir</translation>
    </message>
</context>
<context>
    <name>varen::reminders::onLineTimer</name>
    <message>
        <source>Doble clic para Salir</source>
        <translation>Click double pour Sortir</translation>
    </message>
    <message>
        <source>No se pudo escribir el registro de conexiones:
%1</source>
        <translation>Le journal des connexions n'a pas pu être écrit :
%1</translation>
    </message>
</context>
<context>
    <name>varen::reminders::ConnectionLog</name>
    <message>
        <source>no se puede leer</source>
        <translation>illisible</translation>
    </message>
</context>
<context>
    <name>varen::utilities::FrmPost</name>
    <message>
        <source>Siempre Visible</source>
        <translation>Toujours Visible</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Texto de la nota adhesiva</source>
        <translation>Texte de la note adhésive</translation>
    </message>
</context>
<context>
    <name>varen::utilities::MemoryLines</name>
    <message>
        <source>Memoria Fisica Usada (RAM) : </source>
        <translation>Mémoire Physique a Utilisé (RAM) : </translation>
    </message>
    <message>
        <source>Memoria Virtual Usada : </source>
        <translation>Mémoire De fait a Utilisé : </translation>
    </message>
    <message>
        <source>Archivo de Paginacion Usado : </source>
        <translation>Dossier de la Page a Utilisé : </translation>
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
        <translation>Faites le click double pour éliminer un processus !!!</translation>
    </message>
    <message>
        <source>No se permite terminar estos procesos:</source>
        <translation>Ces processus ne peuvent pas être terminés :</translation>
    </message>
    <message>
        <source>El programa %1 ya no está en ejecución.</source>
        <translation>Le programme %1 ne s'exécute plus.</translation>
    </message>
    <message>
        <source>Procesos</source>
        <translation>Processus</translation>
    </message>
</context>
<context>
    <name>varen::core::WriteFailure</name>
    <message>
        <source>No se pudo guardar %1:
%2</source>
        <translation>Impossible d&apos;enregistrer %1 :
%2</translation>
    </message>
</context>
<context>
    <name>varen::utilities::frmNetOpen</name>
    <message>
        <source>No se pudieron abrir estas direcciones:</source>
        <translation>Ces adresses n&apos;ont pas pu être ouvertes :</translation>
    </message>
    <message>
        <source>Sitio %1</source>
        <translation>Site %1</translation>
    </message>
    <message>
        <source>Abrir el sitio %1</source>
        <translation>Ouvrir le site %1</translation>
    </message>
    <message>
        <source>Abrir los sitios marcados</source>
        <translation>Ouvrir les sites cochés</translation>
    </message>
</context>
<context>
    <name>varen::utilities::LauncherCommands</name>
    <message>
        <source>No se encontró ninguno de estos programas: %1</source>
        <translation>Aucun de ces programmes n&apos;a été trouvé : %1</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa: %1</source>
        <translation>Impossible de démarrer le programme : %1</translation>
    </message>
    <message>
        <source>No se pudo abrir: %1</source>
        <translation>Impossible d&apos;ouvrir : %1</translation>
    </message>
    <message>
        <source>¿Desea apagar el sistema?</source>
        <translation>Voulez-vous éteindre le système ?</translation>
    </message>
    <message>
        <source>No se encontró el archivo de ayuda: %1</source>
        <translation>Le fichier d&apos;aide est introuvable : %1</translation>
    </message>
</context>
<context>
    <name>varen::utilities::frmVisualiza</name>
    <message>
        <source>No se puede leer la carpeta: %1</source>
        <translation>Le dossier ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>No se puede mostrar la imagen: %1</source>
        <translation>L&apos;image ne peut pas être affichée : %1</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Archivos</source>
        <translation>Fichiers</translation>
    </message>
</context>
<context>
    <name>varen::utilities::frmCache</name>
    <message>
        <source>No se pudo abrir: %1</source>
        <translation>Impossible d&apos;ouvrir : %1</translation>
    </message>
</context>
<context>
    <name>varen::core::Metafile</name>
    <message>
        <source>El archivo está cortado.</source>
        <translation>Le fichier est tronqué.</translation>
    </message>
    <message>
        <source>No es un metarchivo de Windows.</source>
        <translation>Ce n&apos;est pas un métafichier Windows.</translation>
    </message>
    <message>
        <source>El archivo está dañado: un registro pasa de su final.</source>
        <translation>Le fichier est endommagé : un enregistrement dépasse sa fin.</translation>
    </message>
    <message>
        <source>El metarchivo no dice su tamaño.</source>
        <translation>Le métafichier ne donne pas sa taille.</translation>
    </message>
</context>
<context>
    <name>varen::core::PictureReader</name>
    <message>
        <source>El metarchivo es demasiado grande.</source>
        <translation>Le métafichier est trop grand.</translation>
    </message>
    <message>
        <source>No hay memoria para dibujar el metarchivo.</source>
        <translation>Il n&apos;y a pas assez de mémoire pour dessiner le métafichier.</translation>
    </message>
</context>
<context>
    <name>varen::i18n::AppearanceCommands</name>
    <message>
        <source>No se pudo mostrar la imagen %1:
%2</source>
        <translation>Impossible d&apos;afficher l&apos;image %1 :
%2</translation>
    </message>
    <message>
        <source>No se pudo quitar el inicio automático %1:
%2</source>
        <translation>Impossible de supprimer le démarrage automatique %1 :
%2</translation>
    </message>
    <message>
        <source>Los cambios surtirán efecto la próxima vez que inicie la Aplicación</source>
        <translation>Les changements fourniront l&apos;effet la prochaine fois cela commence le programme</translation>
    </message>
    <message>
        <source>Atención !!!</source>
        <translation>Attention !!!</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>No es un archivo</source>
        <translation>Ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>El archivo no existe</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>El organizador ya se ejecuta al inicio con los datos de %1.
¿Ejecutarlo al inicio con estos datos en su lugar?</source>
        <translation>L&apos;organiseur s&apos;exécute déjà au démarrage avec les données de %1.
L&apos;exécuter au démarrage avec ces données à la place ?</translation>
    </message>
    <message>
        <source>El fondo no puede mostrar esta clase de imagen: %1</source>
        <translation>Le fond ne peut pas afficher ce genre d&apos;image : %1</translation>
    </message>
</context>
<context>
    <name>varen::core::QtDialogs</name>
    <message>
        <source>Color...</source>
        <translation>Couleur...</translation>
    </message>
</context>
<context>
    <name>varen::exchange::BackupKeeper</name>
    <message>
        <source>No se puede crear la carpeta %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>No se pudo hacer la copia de seguridad de hoy:</source>
        <translation>La sauvegarde d&apos;aujourd&apos;hui n&apos;a pas pu être faite :</translation>
    </message>
    <message>
        <source>No se puede escribir en la carpeta de copias %1</source>
        <translation>Impossible d&apos;écrire dans le dossier des sauvegardes %1</translation>
    </message>
    <message>
        <source>%1 no es una copia de los datos</source>
        <translation>%1 n&apos;est pas une sauvegarde des données</translation>
    </message>
    <message>
        <source>No se puede leer la copia %1: %2</source>
        <translation>Impossible de lire la sauvegarde %1 : %2</translation>
    </message>
    <message>
        <source>La copia %1 no se puede restaurar: %2. Los datos actuales no se han tocado.</source>
        <translation>La sauvegarde %1 ne peut pas être restaurée : %2. Les données actuelles n&apos;ont pas été touchées.</translation>
    </message>
    <message>
        <source>No se pudo guardar una copia de los datos actuales: %1. Los datos actuales no se han tocado.</source>
        <translation>Une sauvegarde des données actuelles n&apos;a pas pu être gardée : %1. Les données actuelles n&apos;ont pas été touchées.</translation>
    </message>
    <message>
        <source>La copia no se pudo preparar: %1. Los datos actuales no se han tocado.</source>
        <translation>La sauvegarde n&apos;a pas pu être préparée : %1. Les données actuelles n&apos;ont pas été touchées.</translation>
    </message>
    <message>
        <source>No se puede mover %1</source>
        <translation>Impossible de déplacer %1</translation>
    </message>
    <message>
        <source>No se puede colocar %1</source>
        <translation>Impossible de mettre %1 en place</translation>
    </message>
    <message>
        <source>La copia no se pudo restaurar: %1. Los datos actuales siguen en su sitio y en la copia %2.</source>
        <translation>La sauvegarde n&apos;a pas pu être restaurée : %1. Les données actuelles sont toujours en place et dans la sauvegarde %2.</translation>
    </message>
    <message>
        <source>No se pudo hacer la copia de seguridad previa; no se importó nada: %1</source>
        <translation>La sauvegarde préalable n&apos;a pas pu être faite ; rien n&apos;a été importé : %1</translation>
    </message>
    <message>
        <source>La copia de seguridad se hizo sin esto:</source>
        <translation>La sauvegarde a été faite sans ceci :</translation>
    </message>
</context>
<context>
    <name>varen::exchange::CommandLine</name>
    <message>
        <source>No se pudo hacer la copia de seguridad: %1</source>
        <translation>La sauvegarde n&apos;a pas pu être faite : %1</translation>
    </message>
    <message>
        <source>Uso: varen --backup | --export-ical ARCHIVO | --import-ical ARCHIVO | --export-vcard ARCHIVO | --import-vcard ARCHIVO</source>
        <translation>Usage : varen --backup | --export-ical FICHIER | --import-ical FICHIER | --export-vcard FICHIER | --import-vcard FICHIER</translation>
    </message>
    <message>
        <source>El calendario está abierto con estos datos (%1): ciérrelo y vuelva a intentarlo.</source>
        <translation>Le calendrier est ouvert sur ces données (%1) : fermez-le et réessayez.</translation>
    </message>
    <message>
        <source>No se pudo tomar el bloqueo %1 (%2): no se ha hecho nada.</source>
        <translation>Le verrou %1 n&apos;a pas pu être pris (%2) : rien n&apos;a été fait.</translation>
    </message>
    <message>
        <source>la entrada estándar</source>
        <translation>l&apos;entrée standard</translation>
    </message>
    <message>
        <source>No se pudo escribir en la salida estándar.</source>
        <translation>La sortie standard n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>Con el calendario abierto: Herramientas &gt; Configuración &gt; Copias de Seguridad…</source>
        <translation>Avec le calendrier ouvert : Outils &gt; Configuration &gt; Sauvegardes…</translation>
    </message>
    <message>
        <source>Con el calendario abierto: menú Archivo, Importar… o Exportar…</source>
        <translation>Avec le calendrier ouvert : menu Dossier, Importer… ou Exporter…</translation>
    </message>
    <message>
        <source>Otra petición de la línea de órdenes está usando estos datos (%1): espere a que termine y vuelva a intentarlo.</source>
        <translation>Une autre requête de la ligne de commande utilise ces données (%1) : attendez qu&apos;elle finisse et réessayez.</translation>
    </message>
    <message>
        <source>Se dejó fuera de la copia: %1</source>
        <translation>Laissé hors de la sauvegarde : %1</translation>
    </message>
</context>
<context>
    <name>varen::exchange::SnapshotArchive</name>
    <message>
        <source>el archivo de la copia está dañado</source>
        <translation>le fichier de sauvegarde est endommagé</translation>
    </message>
    <message>
        <source>No se puede leer %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>el archivo de la copia está dañado o incompleto</source>
        <translation>le fichier de sauvegarde est endommagé ou incomplet</translation>
    </message>
    <message>
        <source>la copia contiene un nombre que no es de los datos: %1</source>
        <translation>la sauvegarde contient un nom qui ne fait pas partie des données : %1</translation>
    </message>
    <message>
        <source>la copia ocupa más de %1 MB al descomprimirla</source>
        <translation>la copie occupe plus de %1 Mo une fois décompressée</translation>
    </message>
    <message>
        <source>no es un archivo de datos (una tubería, una conexión o un dispositivo)</source>
        <translation>n&apos;est pas un fichier de données (un tube, un socket ou un périphérique)</translation>
    </message>
    <message>
        <source>su nombre no es texto válido y no se podría devolver igual</source>
        <translation>son nom n&apos;est pas un texte valide et ne pourrait pas être rendu tel quel</translation>
    </message>
</context>
<context>
    <name>varen::exchange::ImportFile</name>
    <message>
        <source>No existe el archivo %1</source>
        <translation>Le fichier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 ocupa %2 MB: es demasiado grande para importarlo (hasta %3 MB).</source>
        <translation>%1 occupe %2 Mo : il est trop grand pour être importé (jusqu&apos;à %3 Mo).</translation>
    </message>
    <message>
        <source>No se puede leer %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 está vacío.</source>
        <translation>%1 est vide.</translation>
    </message>
    <message>
        <source>%1 se leyó como UTF-16.</source>
        <translation>%1 a été lu en UTF-16.</translation>
    </message>
    <message>
        <source>%1 no es un archivo de texto.</source>
        <translation>%1 n&apos;est pas un fichier texte.</translation>
    </message>
    <message>
        <source>%1 no está en UTF-8: se leyó como Windows-1252 (Europa occidental).</source>
        <translation>%1 n&apos;est pas en UTF-8 : il a été lu en Windows-1252 (Europe occidentale).</translation>
    </message>
</context>
<context>
    <name>varen::exchange::VCard</name>
    <message>
        <source>línea sin sentido: %1</source>
        <translation>ligne sans signification : %1</translation>
    </message>
    <message>
        <source>Línea %1 fuera de toda tarjeta: %2</source>
        <translation>Ligne %1 hors de toute carte : %2</translation>
    </message>
    <message>
        <source>%1 cambiado a «%2»</source>
        <translation>%1 changé en «%2»</translation>
    </message>
    <message>
        <source>%1 sin sitio libre: %2</source>
        <translation>%1 sans place libre : %2</translation>
    </message>
    <message>
        <source>La tarjeta sin nombre que termina en la línea %1 no se importó: %2</source>
        <translation>La carte sans nom qui finit à la ligne %1 n&apos;a pas été importée : %2</translation>
    </message>
    <message>
        <source>el nombre cambiado a «%1»</source>
        <translation>le nom changé en «%1»</translation>
    </message>
    <message>
        <source>%1 no tiene campo en la libreta: %2</source>
        <translation>%1 n&apos;a pas de champ dans le carnet : %2</translation>
    </message>
    <message>
        <source>La última tarjeta no termina (falta END:VCARD) y no se importó.</source>
        <translation>La dernière carte ne se termine pas (END:VCARD manque) et n&apos;a pas été importée.</translation>
    </message>
    <message>
        <source>La página %1 no se pudo leer bien (%2): se exportó lo que se leyó.</source>
        <translation>La page %1 n&apos;a pas pu être bien lue (%2) : ce qui a été lu a été exporté.</translation>
    </message>
    <message>
        <source>%1 no contiene ninguna tarjeta de contacto (vCard).</source>
        <translation>%1 ne contient aucune carte de contact (vCard).</translation>
    </message>
    <message>
        <source>%1: ninguna página de la A a la Z para este nombre</source>
        <translation>%1 : aucune page de A à Z pour ce nom</translation>
    </message>
    <message>
        <source>%1: la página %2 no se puede leer bien y queda como está</source>
        <translation>%1 : la page %2 ne peut pas être bien lue et reste telle quelle</translation>
    </message>
</context>
<context>
    <name>varen::exchange::ICalendar</name>
    <message>
        <source>la agenda de ese día no se puede leer bien y queda como está</source>
        <translation>l&apos;agenda de ce jour ne peut pas être bien lu et reste tel quel</translation>
    </message>
    <message>
        <source>sin saltos de línea ni «=», «[», «]» en la agenda</source>
        <translation>sans sauts de ligne ni «=», «[», «]» dans l&apos;agenda</translation>
    </message>
    <message>
        <source>no cabe en la hora de la agenda</source>
        <translation>ne tient pas dans l&apos;heure de l&apos;agenda</translation>
    </message>
    <message>
        <source>la nota de ese día no se puede leer bien y queda como está</source>
        <translation>la note de ce jour ne peut pas être bien lue et reste telle quelle</translation>
    </message>
    <message>
        <source>no cabe en la nota del %1 (28000 caracteres)</source>
        <translation>ne tient pas dans la note du %1 (28000 caractères)</translation>
    </message>
    <message>
        <source>el aniversario de ese día no se puede leer y queda como está</source>
        <translation>l&apos;anniversaire de ce jour ne peut pas être lu et reste tel quel</translation>
    </message>
    <message>
        <source>ya hay otro para ese minuto</source>
        <translation>il y en a déjà un autre pour cette minute</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <source>«%1»: sin fecha de comienzo</source>
        <translation>«%1» : sans date de début</translation>
    </message>
    <message>
        <source>«%1»: la fecha de comienzo no es válida</source>
        <translation>«%1» : la date de début n&apos;est pas valide</translation>
    </message>
    <message>
        <source>zona horaria desconocida: se tomó la hora tal cual</source>
        <translation>fuseau horaire inconnu : l&apos;heure a été prise telle quelle</translation>
    </message>
    <message>
        <source>dura %1 días: sólo se anotaron los primeros %2</source>
        <translation>dure %1 jours : seuls les %2 premiers ont été notés</translation>
    </message>
    <message>
        <source>hasta el %1 a las %2</source>
        <translation>jusqu&apos;au %1 à %2</translation>
    </message>
    <message>
        <source>sin fecha válida</source>
        <translation>sans date valide</translation>
    </message>
    <message>
        <source>clase desconocida %1</source>
        <translation>genre inconnu %1</translation>
    </message>
    <message>
        <source>%1 no se pudo leer bien (%2): se exportó lo que se leyó.</source>
        <translation>%1 n&apos;a pas pu être bien lu (%2) : ce qui a été lu a été exporté.</translation>
    </message>
    <message>
        <source>%1 no contiene ningún calendario (iCalendar).</source>
        <translation>%1 ne contient aucun calendrier (iCalendar).</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>«%1» : %2</translation>
    </message>
    <message>
        <source>%1 «%2»: el calendario no tiene dónde ponerlo</source>
        <translation>%1 «%2» : le calendrier n&apos;a pas où le mettre</translation>
    </message>
    <message>
        <source>una tarea que abriría %1 no se importa; las tareas se programan en su ventana</source>
        <translation>une tâche qui ouvrirait %1 n&apos;est pas importée ; les tâches se programment dans leur fenêtre</translation>
    </message>
    <message>
        <source>la zona horaria «%1» tiene reglas que ninguna zona real tiene y se deja fuera</source>
        <translation>le fuseau horaire «%1» a des règles qu&apos;aucun fuseau réel n&apos;a et il est laissé de côté</translation>
    </message>
    <message>
        <source>no cabe en el aniversario de ese día</source>
        <translation>ne tient pas dans l&apos;anniversaire de ce jour</translation>
    </message>
    <message>
        <source>el texto es demasiado largo para una alarma</source>
        <translation>le texte est trop long pour une alarme</translation>
    </message>
    <message>
        <source>una alarma sin momento no se puso</source>
        <translation>une alarme sans moment n&apos;a pas été posée</translation>
    </message>
    <message>
        <source>cancelado: no se colocó</source>
        <translation>annulé : non placé</translation>
    </message>
    <message>
        <source>se repite (%1): se colocó %2 veces, sólo entre el %3 y el %4</source>
        <translation>se répète (%1) : placé %2 fois, seulement entre le %3 et le %4</translation>
    </message>
    <message>
        <source>se repite más de %1 veces en esas fechas: las demás no se colocaron</source>
        <translation>se répète plus de %1 fois entre ces dates : les autres n&apos;ont pas été placées</translation>
    </message>
    <message>
        <source>%1 alarmas de momentos ya pasados no se pusieron</source>
        <translation>%1 alarmes de moments déjà passés n&apos;ont pas été posées</translation>
    </message>
    <message>
        <source>no es un elemento de este programa</source>
        <translation>ce n&apos;est pas un élément de ce programme</translation>
    </message>
    <message>
        <source>%1 no se pudo borrar</source>
        <translation>%1 n&apos;a pas pu être supprimé</translation>
    </message>
    <message>
        <source>hasta las %1</source>
        <translation>jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>su hora ya tenía texto: se anotó aparte, a las %1</source>
        <translation>son heure avait déjà du texte : il a été noté à part, à %1</translation>
    </message>
    <message>
        <source>Agenda del %1 a las %2: es un día pasado; el Mantenimiento de Agenda lo borrará al próximo arranque (Herramientas, Configuración)</source>
        <translation>Agenda du %1 à %2 : jour passé ; l&apos;Entretien de l&apos;Agenda l&apos;effacera au prochain démarrage (Outils, Configuration)</translation>
    </message>
    <message>
        <source>el año %1 está fuera de los del calendario (%2 a %3)</source>
        <translation>l&apos;année %1 est hors des années du calendrier (%2 à %3)</translation>
    </message>
    <message>
        <source>Importación cancelada: no se importó nada.</source>
        <translation>Importation annulée : rien n&apos;a été importé.</translation>
    </message>
</context>
<context>
    <name>varen::exchange::ExchangeCommands</name>
    <message>
        <source>Copias de Seguridad…</source>
        <translation>Sauvegardes…</translation>
    </message>
    <message>
        <source>No se pudo hacer la copia de seguridad previa, así que no se ha cambiado nada:</source>
        <translation>La sauvegarde préalable n&apos;a pas pu être faite, donc rien n&apos;a été changé :</translation>
    </message>
    <message>
        <source>¿Volver a los datos de la copia del %1?</source>
        <translation>Revenir aux données de la sauvegarde du %1 ?</translation>
    </message>
    <message>
        <source>Los datos actuales se guardan antes en otra copia.</source>
        <translation>Les données actuelles sont d&apos;abord gardées dans une autre sauvegarde.</translation>
    </message>
    <message>
        <source>Copias de Seguridad</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Se volvió a la copia del %1.</source>
        <translation>Les données sont revenues à la sauvegarde du %1.</translation>
    </message>
    <message>
        <source>Los datos de antes están en la copia %1.</source>
        <translation>Les données d&apos;avant sont dans la sauvegarde %1.</translation>
    </message>
    <message>
        <source>Esa copia no pudo guardar lo que sigue; las carpetas de antes, con ello, están enteras en %1:</source>
        <translation>Cette sauvegarde n&apos;a pas pu contenir ce qui suit ; les dossiers d&apos;avant, avec cela, sont conservés entiers dans %1 :</translation>
    </message>
</context>
<context>
    <name>varen::exchange::frmCopias</name>
    <message>
        <source>Copias de Seguridad</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Cada día se guarda una copia de las notas, la agenda, las alarmas, las tareas, los aniversarios, los contactos y los ajustes. Elija una copia para volver a ella: antes se guarda otra con los datos actuales.</source>
        <translation>Chaque jour une sauvegarde des notes, de l&apos;agenda, des alarmes, des tâches, des anniversaires, des contacts et des réglages est gardée. Choisissez une sauvegarde pour y revenir : une autre avec les données actuelles est gardée avant.</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copia del día</source>
        <translation>Sauvegarde du jour</translation>
    </message>
    <message>
        <source>Antes de borrar todas las notas</source>
        <translation>Avant d&apos;effacer toutes les notes</translation>
    </message>
    <message>
        <source>Antes de borrar las notas anteriores a hoy</source>
        <translation>Avant d&apos;effacer les notes antérieures à aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Antes de restaurar los valores</source>
        <translation>Avant de restaurer les valeurs</translation>
    </message>
    <message>
        <source>Antes de importar</source>
        <translation>Avant d&apos;importer</translation>
    </message>
    <message>
        <source>Antes de volver a una copia</source>
        <translation>Avant de revenir à une sauvegarde</translation>
    </message>
    <message>
        <source>Copias</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Antes de sincronizar</source>
        <translation>Avant de synchroniser</translation>
    </message>
</context>
<context>
    <name>varen::shell::ProgramOptions</name>
    <message>
        <source>Uso: varen [opción]</source>
        <translation>Utilisation : varen [option]</translation>
    </message>
    <message>
        <source>Varen&apos;s Calendar, una agenda personal en torno a un calendario mensual. Sin opciones abre la agenda.</source>
        <translation>Varen&apos;s Calendar, un agenda personnel autour d&apos;un calendrier mensuel. Sans option, il ouvre l&apos;agenda.</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>muestra esta ayuda</source>
        <translation>affiche cette aide</translation>
    </message>
    <message>
        <source>muestra la versión</source>
        <translation>affiche la version</translation>
    </message>
    <message>
        <source>guarda ahora una copia de seguridad de los datos</source>
        <translation>fait maintenant une sauvegarde des données</translation>
    </message>
    <message>
        <source>escribe la agenda, las alarmas, los aniversarios, las tareas y las notas en un archivo iCalendar</source>
        <translation>écrit l&apos;agenda, les alarmes, les anniversaires, les tâches et les notes dans un fichier iCalendar</translation>
    </message>
    <message>
        <source>añade los eventos de un archivo iCalendar a los datos</source>
        <translation>ajoute les événements d&apos;un fichier iCalendar aux données</translation>
    </message>
    <message>
        <source>escribe los contactos en un archivo vCard</source>
        <translation>écrit les contacts dans un fichier vCard</translation>
    </message>
    <message>
        <source>añade los contactos de un archivo vCard a la libreta</source>
        <translation>ajoute les contacts d&apos;un fichier vCard au carnet</translation>
    </message>
    <message>
        <source>termina en cuanto se ha dibujado la primera ventana, tras escribir &quot;shown&quot;; sirve para medir el arranque</source>
        <translation>quitte dès que la première fenêtre est dessinée, après avoir écrit &quot;shown&quot; ; pour mesurer le démarrage</translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Variables de entorno:</source>
        <translation>Variables d&apos;environnement :</translation>
    </message>
    <message>
        <source>la carpeta de los datos y de la configuración (si no se da: %1)</source>
        <translation>le dossier des données et de la configuration (s&apos;il n&apos;est pas donné : %1)</translation>
    </message>
    <message>
        <source>Para eliminar los datos del organizador: %1</source>
        <translation>Pour supprimer les données de l&apos;organiseur : %1</translation>
    </message>
    <message>
        <source>Varen&apos;s Calendar, versión %1</source>
        <translation>Varen&apos;s Calendar, version %1</translation>
    </message>
    <message>
        <source>Opción desconocida: %1. Use varen --help para ver las opciones.</source>
        <translation>Option inconnue : %1. Utilisez varen --help pour voir les options.</translation>
    </message>
    <message>
        <source>un calendario (iCalendar) o unos contactos (vCard) que importar, como al abrirlos con la agenda; si ya está abierta, se importan en ella</source>
        <translation>un calendrier (iCalendar) ou des contacts (vCard) à importer, comme en les ouvrant avec l&apos;agenda ; s&apos;il est déjà ouvert, ils y sont importés</translation>
    </message>
    <message>
        <source>guarda la cuenta de un servidor CalDAV; la contraseña se lee de la entrada estándar y se guarda en el almacén de secretos del escritorio</source>
        <translation>enregistre le compte d&apos;un serveur CalDAV ; le mot de passe est lu sur l&apos;entrée standard et gardé dans le coffre à secrets du bureau</translation>
    </message>
    <message>
        <source>sincroniza el calendario con esa cuenta (la contraseña, del almacén de secretos o de la entrada estándar); borrar más de la cuarta parte de los elementos pide --confirm-deletions</source>
        <translation>synchronise le calendrier avec ce compte (le mot de passe du coffre à secrets ou de l&apos;entrée standard) ; supprimer plus du quart des éléments demande --confirm-deletions</translation>
    </message>
</context>
<context>
    <name>varen::exchange::RestoreJournal</name>
    <message>
        <source>Una restauración de los datos quedó a medias y no se pudo terminar ni deshacer. Los datos siguen en %1 y en la copia %2; no se ha borrado nada.</source>
        <translation>Une restauration des données est restée à moitié faite et n&apos;a pu être ni terminée ni défaite. Les données sont toujours dans %1 et dans la copie %2 ; rien n&apos;a été effacé.</translation>
    </message>
    <message>
        <source>Una restauración de la copia %1 quedó a medias: se ha deshecho y los datos están como estaban antes de ella.</source>
        <translation>Une restauration de la copie %1 est restée à moitié faite : elle a été défaite et les données sont comme avant elle.</translation>
    </message>
    <message>
        <source>Una restauración de la copia %1 quedó a medias: se ha terminado. Los datos de antes están en la copia %2.</source>
        <translation>Une restauration de la copie %1 est restée à moitié faite : elle a été terminée. Les données d&apos;avant sont dans la copie %2.</translation>
    </message>
    <message>
        <source>Una restauración de la copia %1 se interrumpió antes de cambiar nada: los datos están como estaban antes de ella.</source>
        <translation>Une restauration de la copie %1 a été interrompue avant de rien changer : les données sont comme avant elle.</translation>
    </message>
</context>
<context>
    <name>varen::reminders::ReminderCommands</name>
    <message>
        <source>Alarma de las %1</source>
        <translation>Alarme de %1</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>varen::exchange::ExchangeReport</name>
    <message>
        <source>Cambiado: %1</source>
        <translation>Modifié : %1</translation>
    </message>
    <message>
        <source>Omitido: %1</source>
        <translation>Omis : %1</translation>
    </message>
    <message>
        <source>Hecho: %1</source>
        <translation>Fait : %1</translation>
    </message>
</context>
<context>
    <name>varen::exchange::FileExchangeCommands</name>
    <message>
        <source>Importar Calendario (iCalendar)</source>
        <translation>Importer un calendrier (iCalendar)</translation>
    </message>
    <message>
        <source>Exportar Calendario (iCalendar)</source>
        <translation>Exporter le calendrier (iCalendar)</translation>
    </message>
    <message>
        <source>Importar Contactos (vCard)</source>
        <translation>Importer des contacts (vCard)</translation>
    </message>
    <message>
        <source>Exportar Contactos (vCard)</source>
        <translation>Exporter les contacts (vCard)</translation>
    </message>
    <message>
        <source>%1 no es un calendario (iCalendar) ni una libreta de contactos (vCard).</source>
        <translation>%1 n&apos;est ni un calendrier (iCalendar) ni un carnet d&apos;adresses (vCard).</translation>
    </message>
    <message>
        <source>No se ha importado nada.</source>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Importando…</source>
        <translation>Importation…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelando…</source>
        <translation>Annulation…</translation>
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
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>No se pudo pasar los archivos al calendario abierto: %1</source>
        <translation>Impossible de transmettre les fichiers au calendrier ouvert : %1</translation>
    </message>
</context>
<context>
    <name>varen::calendar::MonthGrid</name>
    <message>
        <source>Día abierto</source>
        <translation>Jour ouvert</translation>
    </message>
    <message>
        <source>Mes</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Año</source>
        <translation>Année</translation>
    </message>
</context>
<context>
    <name>varen::calendar::NotePage</name>
    <message>
        <source>Nota del día</source>
        <translation>Note du jour</translation>
    </message>
</context>
<context>
    <name>varen::shell::frmCalendario</name>
    <message>
        <source>Longitud de la nota</source>
        <translation>Longueur de la note</translation>
    </message>
    <message>
        <source>Posición del cursor</source>
        <translation>Position du curseur</translation>
    </message>
    <message>
        <source>Línea</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>varen::sync::DavClient</name>
    <message>
        <source>la dirección del servidor no es una dirección web</source>
        <translation>l&apos;adresse du serveur n&apos;est pas une adresse web</translation>
    </message>
    <message>
        <source>la dirección del servidor debe empezar por https://, para que la contraseña no viaje a la vista</source>
        <translation>l&apos;adresse du serveur doit commencer par https://, pour que le mot de passe ne circule pas en clair</translation>
    </message>
    <message>
        <source>el certificado del servidor no se pudo verificar (%1): no se envió nada</source>
        <translation>le certificat du serveur n&apos;a pas pu être vérifié (%1) : rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>el servidor no acepta ese usuario y contraseña</source>
        <translation>le serveur n&apos;accepte pas cet utilisateur et ce mot de passe</translation>
    </message>
    <message>
        <source>el servidor respondió %1</source>
        <translation>le serveur a répondu %1</translation>
    </message>
    <message>
        <source>se detuvo al cerrar el organizador</source>
        <translation>arrêtée à la fermeture de l&apos;organiseur</translation>
    </message>
    <message>
        <source>el servidor remite a otro (%1): no se le envió nada; si es el suyo, escriba esa dirección en la cuenta</source>
        <translation>le serveur renvoie vers un autre (%1) : rien ne lui a été envoyé ; si c&apos;est le vôtre, saisissez cette adresse dans le compte</translation>
    </message>
    <message>
        <source>la respuesta del servidor pasa de %1 MB y no se leyó</source>
        <translation>la réponse du serveur dépasse %1 Mo et n&apos;a pas été lue</translation>
    </message>
</context>
<context>
    <name>varen::sync::DavDiscovery</name>
    <message>
        <source>el servidor no dice quién es el usuario (current-user-principal)</source>
        <translation>le serveur ne dit pas qui est l&apos;utilisateur (current-user-principal)</translation>
    </message>
    <message>
        <source>el servidor no ofrece calendarios ni libretas de direcciones a este usuario</source>
        <translation>le serveur n&apos;offre à cet utilisateur ni calendrier ni carnet d&apos;adresses</translation>
    </message>
</context>
<context>
    <name>varen::sync::SyncState</name>
    <message>
        <source>la línea %1 no se entiende</source>
        <translation>la ligne %1 est incompréhensible</translation>
    </message>
    <message>
        <source>es demasiado grande</source>
        <translation>il est trop grand</translation>
    </message>
</context>
<context>
    <name>varen::sync::CalendarSync</name>
    <message>
        <source>Versión del servidor: </source>
        <translation>Version du serveur : </translation>
    </message>
    <message>
        <source>la nota de ese día no se puede leer bien y queda como está</source>
        <translation>la note de ce jour ne peut pas être lue exactement et reste telle quelle</translation>
    </message>
    <message>
        <source>Versión del servidor de %1: %2</source>
        <translation>Version du serveur de %1 : %2</translation>
    </message>
    <message>
        <source>el estado de la última sincronización no se pudo leer (%1): se comparó elemento por elemento</source>
        <translation>l&apos;état de la dernière synchronisation n&apos;a pas pu être lu (%1) : les éléments ont été comparés un par un</translation>
    </message>
    <message>
        <source>la sincronización borraría %1 elementos de %2: se pregunta antes</source>
        <translation>la synchronisation supprimerait %1 éléments sur %2 : elle demande d&apos;abord</translation>
    </message>
    <message>
        <source>no se pudo guardar una copia de los datos antes de cambiarlos: no se sincronizó</source>
        <translation>aucune copie des données n&apos;a pu être gardée avant de les modifier : rien n&apos;a été synchronisé</translation>
    </message>
    <message>
        <source>%1 no se pudo enviar: %2</source>
        <translation>%1 n&apos;a pas pu être envoyé : %2</translation>
    </message>
    <message>
        <source>%1 no se pudo borrar en el servidor (%2)</source>
        <translation>%1 n&apos;a pas pu être supprimé sur le serveur (%2)</translation>
    </message>
    <message>
        <source>%1 cambió en los dos lados: la versión del servidor se guardó en la nota del día</source>
        <translation>%1 a changé des deux côtés : la version du serveur a été gardée dans la note du jour</translation>
    </message>
    <message>
        <source>%1 vino de otro programa y se cambió aquí: se envía como un elemento propio</source>
        <translation>%1 venait d&apos;un autre programme et a été modifié ici : il est envoyé comme un élément propre</translation>
    </message>
    <message>
        <source>%1 vino de otro programa y sólo se borró aquí una parte: no se borra en el servidor</source>
        <translation>%1 vient d&apos;un autre programme et seule une partie en a été supprimée ici : il n&apos;est pas supprimé sur le serveur</translation>
    </message>
    <message>
        <source>%1 cambió aquí y en el otro programa: se queda aquí como un elemento propio</source>
        <translation>%1 a changé ici et dans l&apos;autre programme : il reste ici comme un élément propre</translation>
    </message>
    <message>
        <source>%1: el servidor no lo dio; se intentará en la próxima sincronización</source>
        <translation>%1 : le serveur ne l&apos;a pas donné ; il sera réessayé à la prochaine synchronisation</translation>
    </message>
</context>
<context>
    <name>varen::sync::SyncCommandLine</name>
    <message>
        <source>No se pudo usar la cuenta: %1</source>
        <translation>Le compte n&apos;a pas pu être utilisé : %1</translation>
    </message>
    <message>
        <source>Cuenta guardada: %1 en %2, calendario %3.</source>
        <translation>Compte enregistré : %1 sur %2, calendrier %3.</translation>
    </message>
    <message>
        <source>No hay ninguna cuenta de sincronización: guárdela antes con --sync-account.</source>
        <translation>Il n&apos;y a aucun compte de synchronisation : enregistrez-en un d&apos;abord avec --sync-account.</translation>
    </message>
    <message>
        <source>No se sincronizó: %1</source>
        <translation>Rien n&apos;a été synchronisé : %1</translation>
    </message>
    <message>
        <source>Si es lo que quiere, vuelva a pedirlo con --sync --confirm-deletions.</source>
        <translation>Si c&apos;est ce que vous voulez, redemandez-le avec --sync --confirm-deletions.</translation>
    </message>
    <message>
        <source>La contraseña se guardó en el almacén de secretos del escritorio.</source>
        <translation>Le mot de passe a été gardé dans le coffre à secrets du bureau.</translation>
    </message>
    <message>
        <source>La contraseña no se guarda (%1): --sync la leerá de la entrada estándar cada vez.</source>
        <translation>Le mot de passe n&apos;est pas gardé (%1) : --sync le lira sur l&apos;entrée standard à chaque fois.</translation>
    </message>
    <message>
        <source>No se pudo leer la contraseña guardada (%1): se lee de la entrada estándar.</source>
        <translation>Le mot de passe gardé n&apos;a pas pu être lu (%1) : il est lu sur l&apos;entrée standard.</translation>
    </message>
    <message>
        <source>Se sincronizó en parte: %1 elementos no pasaron (están en la lista de arriba).</source>
        <translation>Synchronisé en partie : %1 éléments ne sont pas passés (ils sont dans la liste ci-dessus).</translation>
    </message>
    <message>
        <source>Con el calendario abierto: Herramientas &gt; Sincronizar…</source>
        <translation>Avec le calendrier ouvert : Outils &gt; Synchroniser…</translation>
    </message>
    <message>
        <source>Uso: varen --sync-account DIRECCIÓN USUARIO [--notes-as-events | --notes-as-journal] (la contraseña en la entrada estándar) | --sync [--confirm-deletions]</source>
        <translation>Usage : varen --sync-account ADRESSE UTILISATEUR [--notes-as-events | --notes-as-journal] (le mot de passe sur l&apos;entrée standard) | --sync [--confirm-deletions]</translation>
    </message>
</context>
<context>
    <name>varen::sync::PasswordStore</name>
    <message>
        <source>el almacén de secretos del escritorio no respondió</source>
        <translation>le coffre à secrets du bureau n&apos;a pas répondu</translation>
    </message>
</context>
<context>
    <name>varen::sync::AccountSync</name>
    <message>
        <source>el servidor no ofrece calendarios a este usuario</source>
        <translation>le serveur n&apos;offre aucun calendrier à cet utilisateur</translation>
    </message>
    <message>
        <source>no se pudo crear el calendario en el servidor (%1)</source>
        <translation>le calendrier n&apos;a pas pu être créé sur le serveur (%1)</translation>
    </message>
    <message>
        <source>Se creó el calendario %1 en el servidor.</source>
        <translation>Le calendrier %1 a été créé sur le serveur.</translation>
    </message>
    <message>
        <source>Se creó la libreta de direcciones %1 en el servidor.</source>
        <translation>Le carnet d&apos;adresses %1 a été créé sur le serveur.</translation>
    </message>
    <message>
        <source>No se pudo crear una libreta de direcciones en el servidor (%1): los contactos no se sincronizan.</source>
        <translation>Aucun carnet d&apos;adresses n&apos;a pu être créé sur le serveur (%1) : les contacts ne sont pas synchronisés.</translation>
    </message>
    <message>
        <source>enviados %1, recibidos %2, borrados aquí %3, borrados en el servidor %4, conflictos %5.</source>
        <translation>envoyés %1, reçus %2, supprimés ici %3, supprimés sur le serveur %4, conflits %5.</translation>
    </message>
    <message>
        <source>Calendario: %1</source>
        <translation>Calendrier : %1</translation>
    </message>
    <message>
        <source>Contactos: %1</source>
        <translation>Contacts : %1</translation>
    </message>
</context>
<context>
    <name>varen::sync::ContactSync</name>
    <message>
        <source>la página %1 de la libreta no se puede leer bien (%2): no se sincronizaron los contactos</source>
        <translation>la page %1 du carnet ne peut pas être lue exactement (%2) : les contacts n&apos;ont pas été synchronisés</translation>
    </message>
    <message>
        <source>el estado de la última sincronización de contactos no se pudo leer (%1): se comparó uno por uno</source>
        <translation>l&apos;état de la dernière synchronisation des contacts n&apos;a pas pu être lu (%1) : ils ont été comparés un par un</translation>
    </message>
    <message>
        <source>la sincronización borraría %1 contactos de %2: se pregunta antes</source>
        <translation>la synchronisation supprimerait %1 contacts sur %2 : on vous le demande d&apos;abord</translation>
    </message>
    <message>
        <source>no se pudo guardar una copia de los datos antes de cambiarlos: no se sincronizó</source>
        <translation>aucune copie des données n&apos;a pu être gardée avant de les modifier : rien n&apos;a été synchronisé</translation>
    </message>
    <message>
        <source>%1 no se pudo enviar: %2</source>
        <translation>%1 n&apos;a pas pu être envoyé : %2</translation>
    </message>
    <message>
        <source>no es una tarjeta de contacto</source>
        <translation>ce n&apos;est pas une carte de contact</translation>
    </message>
    <message>
        <source>%1 cambió en los dos lados: la versión del servidor se guardó como otro contacto</source>
        <translation>%1 a changé des deux côtés : la version du serveur a été gardée comme un autre contact</translation>
    </message>
    <message>
        <source>el servidor no la da</source>
        <translation>le serveur ne la donne pas</translation>
    </message>
</context>
<context>
    <name>varen::sync::SyncCommands</name>
    <message>
        <source>Sincronizar…</source>
        <translation>Synchroniser…</translation>
    </message>
    <message>
        <source>Leyendo la contraseña guardada…</source>
        <translation>Lecture du mot de passe gardé…</translation>
    </message>
    <message>
        <source>No hay ninguna contraseña guardada para esta cuenta: escríbala.</source>
        <translation>Aucun mot de passe n&apos;est gardé pour ce compte : saisissez-le.</translation>
    </message>
    <message>
        <source>La contraseña guardada no se pudo leer (%1): escríbala; se recuerda hasta que se cierre el organizador.</source>
        <translation>Le mot de passe gardé n&apos;a pas pu être lu (%1) : saisissez-le ; il est retenu jusqu&apos;à la fermeture de l&apos;organiseur.</translation>
    </message>
    <message>
        <source>Escriba la dirección del servidor.</source>
        <translation>Saisissez l&apos;adresse du serveur.</translation>
    </message>
    <message>
        <source>No se puede usar esa dirección: %1</source>
        <translation>Cette adresse ne peut pas être utilisée : %1</translation>
    </message>
    <message>
        <source>Probando la conexión…</source>
        <translation>Test de la connexion…</translation>
    </message>
    <message>
        <source>No se pudo conectar: %1</source>
        <translation>Connexion impossible : %1</translation>
    </message>
    <message>
        <source>Conexión correcta: %1 calendarios y %2 libretas de direcciones.</source>
        <translation>Connexion réussie : %1 calendriers et %2 carnets d&apos;adresses.</translation>
    </message>
    <message>
        <source>Al guardar la cuenta se crea un calendario en el servidor.</source>
        <translation>L&apos;enregistrement du compte crée un calendrier sur le serveur.</translation>
    </message>
    <message>
        <source>Guardando la cuenta…</source>
        <translation>Enregistrement du compte…</translation>
    </message>
    <message>
        <source>No se guardó la cuenta: %1</source>
        <translation>Le compte n&apos;a pas été enregistré : %1</translation>
    </message>
    <message>
        <source>Cuenta guardada. La contraseña se guardó en el almacén de secretos del escritorio.</source>
        <translation>Compte enregistré. Le mot de passe a été gardé dans le coffre à secrets du bureau.</translation>
    </message>
    <message>
        <source>Cuenta guardada. La contraseña no se pudo guardar en el almacén de secretos (%1): se recuerda solo hasta que se cierre el organizador.</source>
        <translation>Compte enregistré. Le mot de passe n&apos;a pas pu être gardé dans le coffre à secrets (%1) : il n&apos;est retenu que jusqu&apos;à la fermeture de l&apos;organiseur.</translation>
    </message>
    <message>
        <source>No se sincronizó: la libreta de contactos sigue abierta.</source>
        <translation>Pas de synchronisation : le carnet de contacts est toujours ouvert.</translation>
    </message>
    <message>
        <source>Sincronizando… (no se puede editar)</source>
        <translation>Synchronisation… (pas de modification)</translation>
    </message>
    <message>
        <source>No se sincronizó: el día abierto no se pudo guardar.</source>
        <translation>Pas de synchronisation : le jour ouvert n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Sincronizando…</source>
        <translation>Synchronisation…</translation>
    </message>
    <message>
        <source>Sincronización terminada.</source>
        <translation>Synchronisation terminée.</translation>
    </message>
    <message>
        <source>La sincronización borraría %1 elementos, aquí o en el servidor.</source>
        <translation>La synchronisation supprimerait %1 éléments, ici ou sur le serveur.</translation>
    </message>
    <message>
        <source>¿Seguir y borrarlos?</source>
        <translation>Continuer et les supprimer ?</translation>
    </message>
    <message>
        <source>Sincronizar</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>No se sincronizó: no se ha borrado nada.</source>
        <translation>Pas de synchronisation : rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>La sincronización automática borraría %1 elementos: confírmelo en Sincronizar…</source>
        <translation>La synchronisation automatique supprimerait %1 éléments : confirmez-le dans Synchroniser…</translation>
    </message>
    <message>
        <source>No se sincronizó: %1</source>
        <translation>Pas de synchronisation : %1</translation>
    </message>
    <message>
        <source>Sincronización fallida: %1</source>
        <translation>Échec de la synchronisation : %1</translation>
    </message>
    <message>
        <source>Sincronización automática: %1</source>
        <translation>Synchronisation automatique : %1</translation>
    </message>
    <message>
        <source>Sincronización automática: falta la contraseña; escríbala en Sincronizar…</source>
        <translation>Synchronisation automatique : le mot de passe manque ; saisissez-le dans Synchroniser…</translation>
    </message>
    <message>
        <source>Sincronización automática: la contraseña guardada no se pudo leer (%1)</source>
        <translation>Synchronisation automatique : le mot de passe gardé n&apos;a pas pu être lu (%1)</translation>
    </message>
    <message>
        <source>Sincronización terminada en parte: %1 elementos no pasaron (están en la lista).</source>
        <translation>Synchronisation terminée en partie : %1 éléments ne sont pas passés (ils sont dans la liste).</translation>
    </message>
</context>
<context>
    <name>varen::sync::frmSincronizar</name>
    <message>
        <source>Sincronizar</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Dirección del servidor:</source>
        <translation>Adresse du serveur :</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Probar conexión</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Calendario:</source>
        <translation>Calendrier :</translation>
    </message>
    <message>
        <source>Libreta de direcciones:</source>
        <translation>Carnet d&apos;adresses :</translation>
    </message>
    <message>
        <source>(se elige al guardar la cuenta)</source>
        <translation>(choisi à l&apos;enregistrement du compte)</translation>
    </message>
    <message>
        <source>Sincronizar cada</source>
        <translation>Synchroniser toutes les</translation>
    </message>
    <message>
        <source>minutos</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minutos entre una sincronización y la siguiente</source>
        <translation>Minutes entre deux synchronisations</translation>
    </message>
    <message>
        <source>Guardar cuenta</source>
        <translation>Enregistrer le compte</translation>
    </message>
    <message>
        <source>Sincronizar ahora</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>Progreso de la sincronización</source>
        <translation>Progression de la synchronisation</translation>
    </message>
    <message>
        <source>Informe de la última sincronización</source>
        <translation>Compte rendu de la dernière synchronisation</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Notas del día como eventos de todo el día (los teléfonos las muestran)</source>
        <translation>Notes du jour comme événements d&apos;une journée entière (les téléphones les affichent)</translation>
    </message>
</context>
<context>
    <name>varen::sync::CollectionSync</name>
    <message>
        <source>la respuesta del servidor no se entiende (no es XML de WebDAV)</source>
        <translation>la réponse du serveur est incompréhensible (ce n&apos;est pas du XML WebDAV)</translation>
    </message>
    <message>
        <source>el estado de la sincronización no se pudo guardar (%1): la próxima lo rehará</source>
        <translation>l&apos;état de la synchronisation n&apos;a pas pu être enregistré (%1) : la prochaine le refera</translation>
    </message>
</context>
<context>
    <name>varen::sync::ItemNames</name>
    <message>
        <source>%1 a las %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>la nota del %1</source>
        <translation>la note du %1</translation>
    </message>
    <message>
        <source>la alarma del %1 a las %2</source>
        <translation>l&apos;alarme du %1 à %2</translation>
    </message>
    <message>
        <source>la tarea del %1 a las %2</source>
        <translation>la tâche du %1 à %2</translation>
    </message>
    <message>
        <source>el aniversario del %1</source>
        <translation>l&apos;anniversaire du %1</translation>
    </message>
    <message>
        <source>«%1» del servidor</source>
        <translation>«%1» du serveur</translation>
    </message>
</context>
<context>
    <name>varen::shell::FileHandoff</name>
    <message>
        <source>No hay pantalla donde abrir el organizador, ni ninguno abierto en estos datos (%1): no se importó %2.</source>
        <translation>Il n&apos;y a pas d&apos;écran où ouvrir l&apos;organiseur, ni aucun ouvert sur ces données (%1) : %2 n&apos;a pas été importé.</translation>
    </message>
</context>
<context>
    <name>varen::core::TextFile</name>
    <message>
        <source>pasa de %1 bytes</source>
        <translation>il dépasse %1 octets</translation>
    </message>
    <message>
        <source>dice ser UTF-8 y no lo es del todo</source>
        <translation>il se dit UTF-8 et ne l&apos;est pas tout à fait</translation>
    </message>
</context>
<context>
    <name>varen::platform::RegularFile</name>
    <message>
        <source>no es un archivo de datos</source>
        <translation>ce n&apos;est pas un fichier de données</translation>
    </message>
</context>
<context>
    <name>varen::reminders::frmAvisoAlarma</name>
    <message>
        <source>Texto de la alarma</source>
        <translation>Texte de l&apos;alarme</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
