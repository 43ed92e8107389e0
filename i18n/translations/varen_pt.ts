<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="es_ES">
<context>
    <name>frmCalendario</name>
    <message>
        <source>Enero</source>
        <comment>cmbMes(1)</comment>
        <translation>Janeiro</translation>
    </message>
    <message>
        <source>Febrero</source>
        <comment>cmbMes(2)</comment>
        <translation>Fevereiro</translation>
    </message>
    <message>
        <source>Marzo</source>
        <comment>cmbMes(3)</comment>
        <translation>Março</translation>
    </message>
    <message>
        <source>Abril</source>
        <comment>cmbMes(4)</comment>
        <translation>Abril</translation>
    </message>
    <message>
        <source>Mayo</source>
        <comment>cmbMes(5)</comment>
        <translation>Maio</translation>
    </message>
    <message>
        <source>Junio</source>
        <comment>cmbMes(6)</comment>
        <translation>Junho</translation>
    </message>
    <message>
        <source>Julio</source>
        <comment>cmbMes(7)</comment>
        <translation>Julho</translation>
    </message>
    <message>
        <source>Agosto</source>
        <comment>cmbMes(8)</comment>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>Septiembre</source>
        <comment>cmbMes(9)</comment>
        <translation>Setembro</translation>
    </message>
    <message>
        <source>Octubre</source>
        <comment>cmbMes(10)</comment>
        <translation>Outubro</translation>
    </message>
    <message>
        <source>Noviembre</source>
        <comment>cmbMes(11)</comment>
        <translation>Novembro</translation>
    </message>
    <message>
        <source>Diciembre</source>
        <comment>cmbMes(12)</comment>
        <translation>Dezembro</translation>
    </message>
    <message>
        <source>LUN</source>
        <comment>lblLunes</comment>
        <translation>SEG</translation>
    </message>
    <message>
        <source>MAR</source>
        <comment>lblMartes</comment>
        <translation>TER</translation>
    </message>
    <message>
        <source>MIE</source>
        <comment>lblMiercoles</comment>
        <translation>CUA</translation>
    </message>
    <message>
        <source>JUE</source>
        <comment>lblJueves</comment>
        <translation>QUI</translation>
    </message>
    <message>
        <source>VIE</source>
        <comment>lblViernes</comment>
        <translation>SEX</translation>
    </message>
    <message>
        <source>SAB</source>
        <comment>lblSabado</comment>
        <translation>SÁB</translation>
    </message>
    <message>
        <source>DOM</source>
        <comment>lblDomingo</comment>
        <translation>DOM</translation>
    </message>
    <message>
        <source>Hoy</source>
        <comment>Toolbar1.Buttons(1)</comment>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Desactivar Siempre Visible</source>
        <comment>Toolbar1.Buttons(2) on</comment>
        <translation>Desativar Janela Sempre Visível</translation>
    </message>
    <message>
        <source>Fijar Ventana</source>
        <comment>Toolbar1.Buttons(2) off</comment>
        <translation>Fixar Janela</translation>
    </message>
    <message>
        <source>Borrar Nota</source>
        <comment>Toolbar1.Buttons(3)</comment>
        <translation>Eliminar Nota</translation>
    </message>
    <message>
        <source>Alarma</source>
        <comment>Toolbar1.Buttons(4)</comment>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Libreta Telefónica</source>
        <comment>Toolbar1.Buttons(5)</comment>
        <translation>Caderno de Telefone</translation>
    </message>
    <message>
        <source>Ayuda del Programa</source>
        <comment>Toolbar1.Buttons(7)</comment>
        <translation>Ajuda do Programa</translation>
    </message>
    <message>
        <source>Versión</source>
        <comment>Toolbar1.Buttons(8)</comment>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Salir</source>
        <comment>Toolbar1.Buttons(9)</comment>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Año Anterior</source>
        <comment>Command11</comment>
        <translation>Ano Prévio</translation>
    </message>
    <message>
        <source>Mes Anterior</source>
        <comment>Command12</comment>
        <translation>Mês Prévio</translation>
    </message>
    <message>
        <source>Mes Siguiente</source>
        <comment>Command10</comment>
        <translation>Mês que Vem</translation>
    </message>
    <message>
        <source>Año Siguiente</source>
        <comment>Command9</comment>
        <translation>Ano que Vem</translation>
    </message>
    <message>
        <source>Haga clic en el día que quiera colocar una nota.</source>
        <comment>Text2</comment>
        <translation>Faça clic pelo dia que você quer colocar uma nota.</translation>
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
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Alarma</source>
        <comment>mnuOKalarma</comment>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Añadir Archivo de Texto</source>
        <comment>mnuAbrir</comment>
        <translation>Adicionar Arquivo de Texto</translation>
    </message>
    <message>
        <source>Guardar Nota Como ...</source>
        <comment>mnuGuardar</comment>
        <translation>Guardar Nota Como ...</translation>
    </message>
    <message>
        <source>Enviar Nota x E-Mail</source>
        <comment>mnuNotaMail</comment>
        <translation>Enviar Nota x E-Mail</translation>
    </message>
    <message>
        <source>Ir a Fecha ...</source>
        <comment>mnuIr</comment>
        <translation>Ir Datar ...</translation>
    </message>
    <message>
        <source>Borrar Nota</source>
        <comment>mnuBorrar</comment>
        <translation>Eliminar Nota</translation>
    </message>
    <message>
        <source>Borrar Notas Anteriores a Hoy</source>
        <comment>mnuAnterior</comment>
        <translation>Eliminar Notas Prévias a Hoje</translation>
    </message>
    <message>
        <source>Borrar Todas las Notas</source>
        <comment>mnuTodas</comment>
        <translation>Eliminar Todas as Notas</translation>
    </message>
    <message>
        <source>Aniversarios y Cumpleaños</source>
        <comment>mnuCitas</comment>
        <translation>Aniversários e Natalícios</translation>
    </message>
    <message>
        <source>Agregar</source>
        <comment>mnuAcita</comment>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Borrar</source>
        <comment>mnuBcita</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Buscar</source>
        <comment>mnuBuscarCita</comment>
        <translation>Achar</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <comment>mnuImpCita</comment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <comment>mnuIcita</comment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Imprimir Nota</source>
        <comment>mnuImprimir</comment>
        <translation>Imprima Nota</translation>
    </message>
    <message>
        <source>Imprimir Agenda del Día</source>
        <comment>mnuImpreAgen</comment>
        <translation>Imprimir Agenda do Dia</translation>
    </message>
    <message>
        <source>Salir</source>
        <comment>mnuSalir</comment>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <comment>mnuRestore</comment>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Salir</source>
        <comment>mnuexit</comment>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Edición</source>
        <comment>mnuEdicion</comment>
        <translation>Edição</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <comment>mnuDeshacer</comment>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Cortar</source>
        <comment>mnuCortar</comment>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copiar</source>
        <comment>mnuCopiar</comment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Pegar</source>
        <comment>mnuPegar</comment>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Borrar Texto Seleccionado</source>
        <comment>mnuEliminar</comment>
        <translation>Eliminar Texto Selecionado</translation>
    </message>
    <message>
        <source>Seleccionar Todo</source>
        <comment>mnuSeleccionar</comment>
        <translation>Selecionar Tudo</translation>
    </message>
    <message>
        <source>Quitar Selección</source>
        <comment>mnuAnular</comment>
        <translation>Tirar Seleção</translation>
    </message>
    <message>
        <source>Revisar Ortografía</source>
        <comment>mnuOrtogra</comment>
        <translation>Revisar Ortografia</translation>
    </message>
    <message>
        <source>Convertir Texto Seleccionado</source>
        <comment>mnuConvertir</comment>
        <translation>Converter Texto Selecionado</translation>
    </message>
    <message>
        <source>Mayúsculas</source>
        <comment>mnuMayus</comment>
        <translation>Maiúsculas</translation>
    </message>
    <message>
        <source>Minúsculas</source>
        <comment>mnuMinus</comment>
        <translation>Minúsculas</translation>
    </message>
    <message>
        <source>Buscar y Reemplazar en Nota Actual</source>
        <comment>mnuBuscarActual</comment>
        <translation>Achar e Substituir na Nota Atual</translation>
    </message>
    <message>
        <source>Buscar Texto en Todas las Notas</source>
        <comment>mnuBuscar</comment>
        <translation>Achar Texto em Todas as Notas</translation>
    </message>
    <message>
        <source>Sig. Coincidencia en Todas las Notas</source>
        <comment>mnuBuscarSig</comment>
        <translation>Coincidência Seguinte em Todas as Notas </translation>
    </message>
    <message>
        <source>Añadir Fecha a la Nota</source>
        <comment>mnuFecha</comment>
        <translation>Adicionar Data à Nota</translation>
    </message>
    <message>
        <source>Pieles</source>
        <comment>mnuSkin</comment>
        <translation>Peles</translation>
    </message>
    <message>
        <source>Imagen de Fondo</source>
        <comment>mnuPielFoto</comment>
        <translation>Imagem de Fundo</translation>
    </message>
    <message>
        <source>Color de Fondo</source>
        <comment>mnuPielColor</comment>
        <translation>Cor de Fundo</translation>
    </message>
    <message>
        <source>Dias - Fuente y Tamaño</source>
        <comment>mnuDiasFuente</comment>
        <translation>Dias - Fonte e Tamanho</translation>
    </message>
    <message>
        <source>Fuente Días Hábiles</source>
        <comment>mnuFuenteHabil</comment>
        <translation>Fonte Dias Úteis</translation>
    </message>
    <message>
        <source>Fuente Fin de Semana</source>
        <comment>mnuFuenteWeek</comment>
        <translation>Fonte Fim de Semana</translation>
    </message>
    <message>
        <source>Fuente de la Nota</source>
        <comment>mnuTipo</comment>
        <translation>Fonte da Nota</translation>
    </message>
    <message>
        <source>Color de Fondo de la Nota</source>
        <comment>mnuFondo</comment>
        <translation>Cor de Fundo da Nota</translation>
    </message>
    <message>
        <source>Herramientas</source>
        <comment>mnuHerramientas</comment>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Configuración</source>
        <comment>mnuConfigura</comment>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Restaurar Valores</source>
        <comment>mnuColorOriginal</comment>
        <translation>Restaurar Valores</translation>
    </message>
    <message>
        <source>Mantenimiento de Agenda</source>
        <comment>mnuMantener</comment>
        <translation>Manutenção da Agenda</translation>
    </message>
    <message>
        <source>Sonido Alarma Horaria</source>
        <comment>mnuAlarmaHora</comment>
        <translation>Som para o Alarme Horário</translation>
    </message>
    <message>
        <source>Melodía para la Alarma</source>
        <comment>mnuMelodia</comment>
        <translation>Melodia para o Alarme</translation>
    </message>
    <message>
        <source>Siempre Visible</source>
        <comment>mnuFijar</comment>
        <translation>Sempre Visível</translation>
    </message>
    <message>
        <source>Ejecutar al Inicio</source>
        <comment>mnuInicio</comment>
        <translation>Executar ao Início</translation>
    </message>
    <message>
        <source>Reloj Inicio Aplicación</source>
        <comment>mnuInicioReloj</comment>
        <translation>Relógio no Início da Aplicação</translation>
    </message>
    <message>
        <source>Tiempo Conexión al Inicio</source>
        <comment>mnuConexionInicio</comment>
        <translation>Tempo de Conexão ao Início</translation>
    </message>
    <message>
        <source>Lunes a Domingo</source>
        <comment>mnuLunDom</comment>
        <translation>Segunda a Domingo</translation>
    </message>
    <message>
        <source>Domingo a Sábado</source>
        <comment>mnuDomSab</comment>
        <translation>Domingo a Sábado</translation>
    </message>
    <message>
        <source>Solapa Agenda</source>
        <comment>mnuSolAge</comment>
        <translation>Aba Agenda</translation>
    </message>
    <message>
        <source>Solapa Nota</source>
        <comment>mnuSolNota</comment>
        <translation>Aba Nota</translation>
    </message>
    <message>
        <source>Lenguaje</source>
        <comment>mnuIdioma</comment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Español</source>
        <comment>mnuEspaniol</comment>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Inglés</source>
        <comment>mnuIngles</comment>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Francés</source>
        <comment>mnuFrances</comment>
        <translation>Francês</translation>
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
        <translation>Cifrar o Texto da Nota</translation>
    </message>
    <message>
        <source>Descifrar el Texto de la Nota</source>
        <comment>mnuDescifrar</comment>
        <translation>Decifrar o Texto da Nota</translation>
    </message>
    <message>
        <source>Abrir Sitios Web</source>
        <comment>mnuOpenNet</comment>
        <translation>Abrir Sítios Web</translation>
    </message>
    <message>
        <source>Programador de Tareas</source>
        <comment>mnuTarea</comment>
        <translation>Programador de Tarefas</translation>
    </message>
    <message>
        <source>Libreta Telefónica</source>
        <comment>mnuLibreta</comment>
        <translation>Caderno de Telefone</translation>
    </message>
    <message>
        <source>Empleo de la Memoria del Sistema</source>
        <comment>mnuMemoria</comment>
        <translation>Emprego da Memória do Sistema</translation>
    </message>
    <message>
        <source>Visualizador de Imágenes</source>
        <comment>mnuViewer</comment>
        <translation>Visualizador de Imagens</translation>
    </message>
    <message>
        <source>Eliminar Procesos Activos</source>
        <comment>mnuMata</comment>
        <translation>Eliminar Processos Ativos</translation>
    </message>
    <message>
        <source>Internet Tiempo de Conexión</source>
        <comment>mnuOnLineTimer</comment>
        <translation>Internet Tempo de Conexão</translation>
    </message>
    <message>
        <source>Reloj</source>
        <comment>mnuHoraFecha</comment>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>Accesos Directos</source>
        <comment>mnuWin</comment>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Calculadora</source>
        <comment>mnuCalcula</comment>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Block de Notas</source>
        <comment>mnuBlock</comment>
        <translation>Bloco de Notas</translation>
    </message>
    <message>
        <source>Diagnóstico de Hardware</source>
        <comment>mnuHardware</comment>
        <translation>Diagnóstico de Hardware</translation>
    </message>
    <message>
        <source>Información del Sistema</source>
        <comment>mnuInfoSystema</comment>
        <translation>Informação do Sistema</translation>
    </message>
    <message>
        <source>Enviar Correo</source>
        <comment>mnuMailto</comment>
        <translation>Enviar Correio</translation>
    </message>
    <message>
        <source>Ventana D.O.S.</source>
        <comment>mnuDOS</comment>
        <translation>Janela D.O.S.</translation>
    </message>
    <message>
        <source>Apagar Sistema</source>
        <comment>mnuApagar</comment>
        <translation>Desligar o Sistema</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <comment>mnuAyuda</comment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Uso del Programa</source>
        <comment>mnuHelp</comment>
        <translation>Uso do Programa</translation>
    </message>
    <message>
        <source>Versión de Varen&apos;s Calendar</source>
        <comment>mnuAcerca</comment>
        <translation>Versão do Calendário de Varen</translation>
    </message>
    <message>
        <source>Sitio Web del Autor</source>
        <comment>mnuWWW</comment>
        <translation>Sítio Web do Autor</translation>
    </message>
    <message>
        <source>Correo del Autor</source>
        <comment>mnuMail</comment>
        <translation>Correio do Autor</translation>
    </message>
</context>
<context>
    <name>lengua</name>
    <message>
        <source>Archivos de Texto (*.TXT)|*.TXT</source>
        <comment>7</comment>
        <translation>Arquivos de Texto (*.TXT)|*.TXT</translation>
    </message>
    <message>
        <source>El tamaño del archivo a insertar supera la capacidad permitida del cuadro de notas ... ¿Quieres insertar los primeros ~28Kb del archivo de todas formas?</source>
        <comment>8</comment>
        <translation>¿O tamanho do arquivo para inserir supera a capacidade permitida da praça de notas . . . Você quer inserir o primeiro ~28Kb do arquivo de todos os modos?</translation>
    </message>
    <message>
        <source>La suma del contenido del cuadro de texto más el tamaño del archivo a insertar supera la capacidad permitida del cuadro de notas (~28Kb.)... ¿Quieres insertar sólo parte del archivo de todas formas?</source>
        <comment>9</comment>
        <translation>A soma do conteúdo da praça de texto, mais o tamanho do arquivo para inserir, supera a capacidade permitida da praça de notas (~28Kb. ). . . ¿Você quer inserir só parte do arquivo de todos os modos?</translation>
    </message>
    <message>
        <source>El cuadro de texto alcanzó el máximo permitido. No se puede insertar ningún archivo !! </source>
        <comment>10</comment>
        <translation>A praça de texto alcançou o máximo permitido. Você não pode inserir nenhum arquivo !!</translation>
    </message>
    <message>
        <source>Tamaño Máximo Permitido en Cuadro de Notas (~28Kb.)</source>
        <comment>10 title</comment>
        <translation>Tamanho de Máximo Permitido em Praça de Notas (~28Kb.)</translation>
    </message>
    <message>
        <source>Finalizada la búsqueda del texto %1</source>
        <comment>13</comment>
        <translation>Concluído a procura do texto %1</translation>
    </message>
    <message>
        <source>BUSCAR TEXTO</source>
        <comment>40</comment>
        <translation>ACHAR TEXTO</translation>
    </message>
    <message>
        <source>IMPORTANTE: el texto a cifrar no debe superar los 6144 caracteres (6 Kb.), ya que al codificarlo, aumenta el tamaño del archivo resultante, por lo tanto podría superar los 28000 caracteres (~28Kb.) permitidos para el cuadro de notas, y hacer irrecuperable el texto</source>
        <comment>18</comment>
        <translation>IMPORTANTE: o texto para calcular não deveria superar os 6144 caráter (6 Kb.), desde quando codificando isto, o tamanho dos aumentos de arquivo resultantes, então poderia superar os 28000 caráter (~28Kb.) permitidos a praça de notas, e fazer irrecuperável o texto</translation>
    </message>
    <message>
        <source>CIFRAR TEXTO</source>
        <comment>18 title</comment>
        <translation>CIFRAR TEXTO</translation>
    </message>
    <message>
        <source>Se ha guardado la nota actual en: %1</source>
        <comment>20</comment>
        <translation>Nota atual guardada em: %1</translation>
    </message>
    <message>
        <source>Archivos de Audio WAV|*.WAV</source>
        <comment>21</comment>
        <translation>Arquivos de Auditivo WAV|*.WAV</translation>
    </message>
    <message>
        <source>Imagenes Mapa de Bits|*.BMP|Imagenes JPG|*.JPG|Imagenes JPEG|*.JPEG|Imagenes Windows Metafiles|*.WMF|Imagenes GIF|*.GIF|Iconos de Imagenes|*.ICO</source>
        <comment>23</comment>
        <translation>Imagens Bits Map|*.BMP|Imagens JPG|*.JPG|Imagens JPEG|*.JPEG|Imagens Windows Metafiles|*.WMF|Imagens GIF|*.GIF|Icones de Imagens|*.ICO</translation>
    </message>
    <message>
        <source>Se eliminarán todos las notas... ¿Quieres borrarlas?</source>
        <comment>31</comment>
        <translation>Todas as notas serão eliminadas... ¿Você quer os eliminar?</translation>
    </message>
    <message>
        <source>Se eliminarán todos las notas anteriores a hoy...</source>
        <comment>32</comment>
        <translation>Serão eliminadas todas as notas antes de hoje...</translation>
    </message>
    <message>
        <source>¿Quieres borrarlas?</source>
        <comment>32 question</comment>
        <translation>¿Você quer os eliminar?</translation>
    </message>
    <message>
        <source>Se ha alcanzado el tamaño máximo para el cuadro de notas</source>
        <comment>34</comment>
        <translation>O tamanho máximo tem sido alcançado para a praça de notas</translation>
    </message>
    <message>
        <source>Desactivar Siempre Visible</source>
        <comment>36</comment>
        <translation>Desativar Janela Sempre Visível</translation>
    </message>
    <message>
        <source>Siempre Visible</source>
        <comment>37</comment>
        <translation>Fixar Janela</translation>
    </message>
    <message>
        <source>Ingrese el texto que desea buscar en todas las notas</source>
        <comment>40 prompt</comment>
        <translation>Entre no texto que você quer achar em todas as notas</translation>
    </message>
    <message>
        <source>No se encontró el texto %1</source>
        <comment>42</comment>
        <translation>Texto %1 Não Achou</translation>
    </message>
    <message>
        <source>Sólo se almacenarán 28000 caracteres en el cuadro de notas</source>
        <comment>44</comment>
        <translation>Só serão armazenados 28000 caráter na praça de notas</translation>
    </message>
    <message>
        <source>Guardar la Nota en un Archivo Externo</source>
        <comment>48</comment>
        <translation>Manter a Nota em um Arquivo Externo</translation>
    </message>
    <message>
        <source>Buscar y Reemplazar ...</source>
        <comment>49 Form9</comment>
        <translation>Achar e Substituir ...</translation>
    </message>
    <message>
        <source>Buscar</source>
        <comment>49 Command1</comment>
        <translation>Achar</translation>
    </message>
    <message>
        <source>Buscar Siguiente</source>
        <comment>49 Command2</comment>
        <translation>Achar Logo</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <comment>49 Command3</comment>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Reemplazar Todas</source>
        <comment>49 Command4</comment>
        <translation>Substituir Tudo</translation>
    </message>
    <message>
        <source>Buscar</source>
        <comment>49 Label1</comment>
        <translation>Achar</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <comment>49 Label2</comment>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Volver</source>
        <comment>49 Command5</comment>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Ingrese la fecha a la que quiere ir.(Ej: 08012003)</source>
        <comment>50</comment>
        <translation>Entra na data para qual quer ir</translation>
    </message>
    <message>
        <source>Ir a Fecha ...</source>
        <comment>50 title</comment>
        <translation>Ir Datar ...</translation>
    </message>
</context>
<context>
    <name>varen::calendar::DayKeeper</name>
    <message>
        <source>No se puede leer %1 (%2): la nota no se abre y queda como está.</source>
        <translation>Não é possível ler %1 (%2): a nota não é aberta e fica como está.</translation>
    </message>
    <message>
        <source>%1 no es texto UTF-8 válido: la nota se muestra sólo para lectura y queda como está.</source>
        <translation>%1 não é texto UTF-8 válido: a nota é mostrada só para leitura e fica como está.</translation>
    </message>
    <message>
        <source>%1 es demasiado grande para ser una agenda (%2 bytes): no se abre y queda como está.</source>
        <translation>%1 é demasiado grande para ser uma agenda (%2 bytes): não é aberta e fica como está.</translation>
    </message>
    <message>
        <source>No se puede leer %1 (%2): la agenda no se abre y queda como está.</source>
        <translation>Não é possível ler %1 (%2): a agenda não é aberta e fica como está.</translation>
    </message>
    <message>
        <source>%1 no es texto UTF-8 válido: la agenda se muestra sólo para lectura y queda como está.</source>
        <translation>%1 não é texto UTF-8 válido: a agenda é mostrada só para leitura e fica como está.</translation>
    </message>
    <message>
        <source>%1 tiene texto que la agenda no puede repartir en sus horas sin perderlo: se muestra sólo para lectura y queda como está.</source>
        <translation>%1 tem texto que a agenda não pode repartir pelas suas horas sem o perder: é mostrada só para leitura e fica como está.</translation>
    </message>
    <message>
        <source>No se pudo guardar %1:
%2

Sí: intentarlo otra vez.
No: descartar los cambios de este día.
Cancelar: quedarse en este día, con el texto en pantalla.</source>
        <translation>Não foi possível guardar %1:
%2

Sim: tentar outra vez.
Não: descartar as alterações deste dia.
Cancelar: ficar neste dia, com o texto no ecrã.</translation>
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
        <translation>Não é possível ler a pasta das notas %1: os dias não mostram as suas notas e nenhuma pode ser guardada até que possa ser lida.</translation>
    </message>
    <message>
        <source>%1 es demasiado grande para ser una nota (%2 bytes): no se abre y queda como está.</source>
        <translation>%1 é demasiado grande para ser uma nota (%2 bytes): não é aberto e fica como está.</translation>
    </message>
</context>
<context>
    <name>varen::calendar::HousekeepingCommands</name>
    <message>
        <source>El valor asignado a Fecha no es una fecha válida.</source>
        <translation>O valor nomeado para Datar não é uma data válida.</translation>
    </message>
    <message>
        <source>ALARMA</source>
        <translation>ALARME</translation>
    </message>
    <message>
        <source>YA HAY CONFIGURADA UNA ALARMA PARA DICHA HORA</source>
        <translation>LÁ JÁ É CONFIGURADO UM ALARME DURANTE ESTA HORA</translation>
    </message>
    <message>
        <source>DESEA BORRARLA Y ALMACENAR LA NUEVA ?              </source>
        <translation>VOCÊ QUER APAGAR ISTO E ARMAZENAR O NOVO ?              </translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Si desea eliminar todas la notas haga clic en SI</source>
        <translation>Se você quer eliminar todas as notas, oprima SIM</translation>
    </message>
    <message>
        <source>Si desea conservar las notas ya guardadas haga clic en NO</source>
        <translation>Se você quer conservar as notas já guardadas, oprima NÃO</translation>
    </message>
    <message>
        <source>No se pudo quitar todo; lo que queda no se ha borrado:</source>
        <translation>Não foi possível remover tudo; o que ficou não foi apagado:</translation>
    </message>
    <message>
        <source>No se pudo leer la carpeta de notas; se ha dejado como estaba:</source>
        <translation>Não foi possível ler a pasta das notas; foi deixada como estava:</translation>
    </message>
    <message>
        <source>Estas notas no se pudieron mover a la carpeta de notas conservadas y siguen en la carpeta de notas:</source>
        <translation>Não foi possível mover estas notas para a pasta das notas guardadas; continuam na pasta das notas:</translation>
    </message>
    <message>
        <source>Estas notas no se pudieron borrar y siguen en la carpeta de notas:</source>
        <translation>Não foi possível apagar estas notas; continuam na pasta das notas:</translation>
    </message>
    <message>
        <source>Las notas conservadas están en:</source>
        <translation>As notas guardadas estão em:</translation>
    </message>
    <message>
        <source>Estas carpetas no se pudieron quitar:</source>
        <translation>Não foi possível remover estas pastas:</translation>
    </message>
    <message>
        <source>No se pudieron leer los ajustes; se han dejado en:</source>
        <translation>Não foi possível ler as definições; foram deixadas em:</translation>
    </message>
    <message>
        <source>Los ajustes dañados se conservan aparte en:</source>
        <translation>As definições danificadas estão guardadas à parte em:</translation>
    </message>
    <message>
        <source>Los ajustes guardados estaban dañados; se conservan aparte, sin borrarlos.</source>
        <translation>As definições guardadas estavam danificadas; foram guardadas à parte, sem serem apagadas.</translation>
    </message>
</context>
<context>
    <name>varen::reminders::frmAlarma</name>
    <message>
        <source>HOLA</source>
        <translation>ALO</translation>
    </message>
    <message>
        <source>INGRESE EL TEXTO A RECORDAR</source>
        <translation>ENTRA NO TEXTO PARA SE LEMBRAR</translation>
    </message>
    <message>
        <source>INGRESAR FECHA Y HORA</source>
        <translation>ENTRAR EM DATA E HORA</translation>
    </message>
    <message>
        <source>ALARMA</source>
        <translation>ALARME</translation>
    </message>
    <message>
        <source>YA HAY CONFIGURADA UNA ALARMA PARA DICHA HORA</source>
        <translation>LÁ JÁ É CONFIGURADO UM ALARME DURANTE ESTA HORA</translation>
    </message>
    <message>
        <source>DESEA BORRARLA Y ALMACENAR LA NUEVA ?              </source>
        <translation>VOCÊ QUER APAGAR ISTO E ARMAZENAR O NOVO ?              </translation>
    </message>
    <message>
        <source>No se pudo guardar la alarma %1:
%2</source>
        <translation>Não foi possível guardar o alarme %1:
%2</translation>
    </message>
    <message>
        <source>Estas alarmas vencieron mientras el programa estaba cerrado:</source>
        <translation>Estes alarmes venceram enquanto o programa estava fechado:</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>Gravar</translation>
    </message>
</context>
<context>
    <name>varen::reminders::MomentBoxes</name>
    <message>
        <source>Fecha u Hora no Valida</source>
        <translation>O valor nomeou a data ou hora, não é válido</translation>
    </message>
    <message>
        <source>Año</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Mes</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Día</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minutos</source>
        <translation>Minutos</translation>
    </message>
</context>
<context>
    <name>varen::reminders::frmTarea</name>
    <message>
        <source>LUEGO SELECCIONE LA TAREA A EJECUTAR</source>
        <translation>DEPOIS SELECIONE A TAREFA PARA EXECUTAR</translation>
    </message>
    <message>
        <source>INGRESE 1º FECHA Y HORA</source>
        <translation>ENTRAR 1º DATA E HORA</translation>
    </message>
    <message>
        <source>EXAMINAR</source>
        <translation>EXAMINAR</translation>
    </message>
    <message>
        <source>La tarea:</source>
        <translation>A tarefa:</translation>
    </message>
    <message>
        <source>No se ha cumplido !!!</source>
        <translation>Não sido completado !!!</translation>
    </message>
    <message>
        <source>Desea ejecutar ?</source>
        <translation>Você quer executar ?</translation>
    </message>
    <message>
        <source>No se pudo guardar la tarea:
%1</source>
        <translation>Não foi possível guardar a tarefa:
%1</translation>
    </message>
</context>
<context>
    <name>varen::reminders::TaskScheduler</name>
    <message>
        <source>No se pudo abrir la tarea:</source>
        <translation>Não foi possível abrir a tarefa:</translation>
    </message>
    <message>
        <source>No se encuentra el archivo de la tarea:</source>
        <translation>O arquivo da tarefa não foi encontrado:</translation>
    </message>
</context>
<context>
    <name>varen::notetools::frmImprimir</name>
    <message>
        <source>Seleccione Tamaño del Papel</source>
        <translation>Seleciona o Tamanho do Papel</translation>
    </message>
    <message>
        <source>Cancele con Esc</source>
        <translation>Cancele com Esc</translation>
    </message>
</context>
<context>
    <name>varen::notetools::PrintEngine</name>
    <message>
        <source>No hay ninguna impresora instalada.
¿Desea guardar la impresión como archivo PDF?</source>
        <translation>Nenhuma impressora está instalada.
Deseja guardar a impressão como arquivo PDF?</translation>
    </message>
    <message>
        <source>No se pudo imprimir en %1.</source>
        <translation>Não foi possível imprimir em %1.</translation>
    </message>
    <message>
        <source>No se pudo terminar la impresión.</source>
        <translation>Não foi possível terminar a impressão.</translation>
    </message>
</context>
<context>
    <name>varen::contacts::frmCita</name>
    <message>
        <source>Escriba el texto que desea almacenar y haga clic en OK u oprima Esc para Cancelar</source>
        <translation>Você escreve o texto que quer armazenar e faz click em OK ou imprensa Esc para Cancelar</translation>
    </message>
    <message>
        <source>Texto de la cita</source>
        <translation>Texto do compromisso</translation>
    </message>
</context>
<context>
    <name>varen::contacts::AnniversaryCommands</name>
    <message>
        <source>Ingrese Texto</source>
        <translation>Entre em Texto</translation>
    </message>
    <message>
        <source>Buscar Aniversario</source>
        <translation>Achar Aniversário</translation>
    </message>
    <message>
        <source>Buscar Cita</source>
        <translation>Procurar Compromisso</translation>
    </message>
    <message>
        <source>DESEA SEGUIR BUSCANDO ?              </source>
        <translation>Você Quer Continuar Procurando ?              </translation>
    </message>
    <message>
        <source>Finalizada la búsqueda del texto: </source>
        <translation>Concluído a procura do texto: </translation>
    </message>
    <message>
        <source>Texto No encontrado         </source>
        <translation>Não ache texto         </translation>
    </message>
    <message>
        <source>Aniversarios y Cumpleaños</source>
        <translation>Aniversários</translation>
    </message>
    <message>
        <source>No se pudo borrar %1:
%2</source>
        <translation>Não foi possível apagar %1:
%2</translation>
    </message>
    <message>
        <source>No se puede leer %1: el aniversario queda como está.</source>
        <translation>Não é possível ler %1: o aniversário fica como está.</translation>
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
        <translation>Telefono / Fac-símile</translation>
    </message>
    <message>
        <source>Celular / Beeper</source>
        <translation>Celular / Beeper</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Ciudad</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Provincia / Estado</source>
        <translation>Província / Estado</translation>
    </message>
    <message>
        <source>Código Postal</source>
        <translation>Cep</translation>
    </message>
    <message>
        <source>Pais</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Apuntes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Cumpleaños</source>
        <translation>Aniversário</translation>
    </message>
    <message>
        <source>Haga clic para seleccionar una Imagen</source>
        <translation>Faça Clic para selecionar uma Imagem</translation>
    </message>
    <message>
        <source>Nuevo Contacto</source>
        <translation>Novo Pessoa</translation>
    </message>
    <message>
        <source>Borrar Contacto</source>
        <translation>Apagar Pessoa</translation>
    </message>
    <message>
        <source>Imprimir Libreta de Contactos</source>
        <translation>Imprimir Pessoas</translation>
    </message>
    <message>
        <source>Ingrese el Nombre</source>
        <translation>Entre no Nome</translation>
    </message>
    <message>
        <source>%1 es demasiado grande para ser una página de contactos: queda como está.</source>
        <translation>%1 é grande demais para ser uma página de contatos: fica como está.</translation>
    </message>
    <message>
        <source>No se puede leer %1: la página se muestra sólo para lectura y queda como está.</source>
        <translation>Não é possível ler %1: a página é mostrada só para leitura e fica como está.</translation>
    </message>
    <message>
        <source>Nuevo Contacto</source>
        <comment>input title</comment>
        <translation>Nova Pessoa</translation>
    </message>
    <message>
        <source>Contactos</source>
        <translation>Contatos</translation>
    </message>
</context>
<context>
    <name>varen::notetools::CipherCommands</name>
    <message>
        <source>Ingrese un número entre 1 y 999</source>
        <translation>Entre um número entre 1 e 999</translation>
    </message>
    <message>
        <source>No olvide dicho número, caso contrario, no podrá recuperar el texto de la nota</source>
        <translation>você não esquece este número, caso contrário, não poderá recuperar o texto da nota !!</translation>
    </message>
    <message>
        <source>IMPORTANTE: el texto a cifrar no debe superar los 6144 caracteres (6 Kb.), ya que al codificarlo, aumenta el tamaño del archivo resultante, por lo tanto podría superar los 28000 caracteres (~28Kb.) permitidos para el cuadro de notas, y hacer irrecuperable el texto</source>
        <translation>IMPORTANTE: o texto para calcular não deveria superar os 6144 caráter (6 Kb.), desde quando codificando isto, o tamanho dos aumentos de arquivo resultantes, então poderia superar os 28000 caráter (~28Kb.) permitidos a praça de notas, e fazer irrecuperável o texto</translation>
    </message>
    <message>
        <source>CIFRAR TEXTO</source>
        <translation>CIFRAR TEXTO</translation>
    </message>
    <message>
        <source>Ingrese el código que utilizó para cifrar el texto</source>
        <translation>Entre no código que cifrava o texto</translation>
    </message>
    <message>
        <source>DESCIFRAR TEXTO</source>
        <translation>DECIFRAR TEXTO</translation>
    </message>
    <message>
        <source>La nota tiene caracteres que el cifrado no puede representar: la nota queda como está.</source>
        <translation>A nota tem caracteres que a cifra não pode representar: a nota fica como está.</translation>
    </message>
</context>
<context>
    <name>varen::notetools::NoteEditCommands</name>
    <message>
        <source>Pegue la Nota con CTRL + V ( o clic derecho - Pegar ) en el cuerpo del Mensaje de su Cliente de Correo</source>
        <translation>Oprima a combinação CTRL + V ( ou clique direito - Colar) no corpo do mensagem de seu cliente de correio</translation>
    </message>
    <message>
        <source>No se puede leer %1 (%2): no se inserta nada.</source>
        <translation>Não é possível ler %1 (%2): nada é inserido.</translation>
    </message>
    <message>
        <source>%1 no es un archivo de texto: no se inserta nada.</source>
        <translation>%1 não é um arquivo de texto: nada é inserido.</translation>
    </message>
    <message>
        <source>No se pudo guardar la nota en %1 (%2): la nota sigue en el cuadro de notas.</source>
        <translation>Não foi possível guardar a nota em %1 (%2): a nota continua na praça de notas.</translation>
    </message>
    <message>
        <source>No se encontró un programa de correo para escribir el mensaje.</source>
        <translation>Não foi encontrado um programa de correio para escrever a mensagem.</translation>
    </message>
    <message>
        <source>No está instalado el diccionario del idioma actual: la nota queda como está.</source>
        <translation>O dicionário do idioma atual não está instalado: a nota fica como está.</translation>
    </message>
</context>
<context>
    <name>varen::notetools::NoteSearchCommands</name>
    <message>
        <source>%1 notas no se pudieron buscar: no se pueden leer o son demasiado grandes para ser notas.</source>
        <translation>%1 notas não puderam ser procuradas: não se podem ler ou são grandes demais para serem notas.</translation>
    </message>
</context>
<context>
    <name>varen::notetools::Form9</name>
    <message>
        <source>Finalizada la búsqueda del texto </source>
        <translation>Concluído a procura do texto </translation>
    </message>
    <message>
        <source>El cuadro de texto alcanzó el máximo permitido</source>
        <translation>A praça de texto alcançou o máximo permitido</translation>
    </message>
    <message>
        <source>Reemplazando todas las ocurrencias del texto ...</source>
        <translation>Substituindo todas as ocorrências do texto ...</translation>
    </message>
    <message>
        <source>BUSCAR TEXTO</source>
        <translation>ACHAR TEXTO</translation>
    </message>
    <message>
        <source>Realizados %1 reemplazos en %2 seg.</source>
        <translation>%1 substituições feitos em %2 seg.</translation>
    </message>
</context>
<context>
    <name>varen::notetools::SpellingDialog</name>
    <message>
        <source>Revisar Ortografía</source>
        <translation>Revisar Ortografia</translation>
    </message>
    <message>
        <source>No está en el diccionario:</source>
        <translation>Não está no dicionário:</translation>
    </message>
    <message>
        <source>Sugerencias:</source>
        <translation>Sugestões:</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Omitir Todas</source>
        <translation>Ignorar Todas</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>La revisión ortográfica ha finalizado.</source>
        <translation>A revisão ortográfica terminou.</translation>
    </message>
    <message>
        <source>No se pudo guardar la lista de palabras propias (%1): la palabra vale sólo en esta revisión.</source>
        <translation>Não foi possível guardar a lista de palavras pessoais (%1): a palavra vale só nesta revisão.</translation>
    </message>
</context>
<context>
    <name>varen::reminders::frmHora</name>
    <message>
        <source>Doble clic para Salir</source>
        <translation>Cancele com dobro clic</translation>
    </message>
</context>
<context>
    <name>varen::reminders::onLineTimer</name>
    <message>
        <source>Doble clic para Salir</source>
        <translation>Cancele com dobro clic</translation>
    </message>
    <message>
        <source>No se pudo escribir el registro de conexiones:
%1</source>
        <translation>Não foi possível escrever o registo das ligações:
%1</translation>
    </message>
</context>
<context>
    <name>varen::reminders::ConnectionLog</name>
    <message>
        <source>no se puede leer</source>
        <translation>não pode ser lido</translation>
    </message>
</context>
<context>
    <name>varen::utilities::FrmPost</name>
    <message>
        <source>Siempre Visible</source>
        <translation>Sempre Visível</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Texto de la nota adhesiva</source>
        <translation>Texto da nota adesiva</translation>
    </message>
</context>
<context>
    <name>varen::utilities::MemoryLines</name>
    <message>
        <source>Memoria Fisica Usada (RAM) : </source>
        <translation>Memória Física Usou (RAM) : </translation>
    </message>
    <message>
        <source>Memoria Virtual Usada : </source>
        <translation>Memória Virtual Usou : </translation>
    </message>
    <message>
        <source>Archivo de Paginacion Usado : </source>
        <translation>Arquivo de Página Usou : </translation>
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
        <translation>Você faz click dobro para eliminar um processo !!!</translation>
    </message>
    <message>
        <source>No se permite terminar estos procesos:</source>
        <translation>Estes processos não podem ser terminados:</translation>
    </message>
    <message>
        <source>El programa %1 ya no está en ejecución.</source>
        <translation>O programa %1 já não está em execução.</translation>
    </message>
    <message>
        <source>Procesos</source>
        <translation>Processos</translation>
    </message>
</context>
<context>
    <name>varen::core::WriteFailure</name>
    <message>
        <source>No se pudo guardar %1:
%2</source>
        <translation>Não foi possível guardar %1:
%2</translation>
    </message>
</context>
<context>
    <name>varen::utilities::frmNetOpen</name>
    <message>
        <source>No se pudieron abrir estas direcciones:</source>
        <translation>Não foi possível abrir estes endereços:</translation>
    </message>
    <message>
        <source>Sitio %1</source>
        <translation>Site %1</translation>
    </message>
    <message>
        <source>Abrir el sitio %1</source>
        <translation>Abrir o site %1</translation>
    </message>
    <message>
        <source>Abrir los sitios marcados</source>
        <translation>Abrir os sites marcados</translation>
    </message>
</context>
<context>
    <name>varen::utilities::LauncherCommands</name>
    <message>
        <source>No se encontró ninguno de estos programas: %1</source>
        <translation>Nenhum destes programas foi encontrado: %1</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa: %1</source>
        <translation>Não foi possível iniciar o programa: %1</translation>
    </message>
    <message>
        <source>No se pudo abrir: %1</source>
        <translation>Não foi possível abrir: %1</translation>
    </message>
    <message>
        <source>¿Desea apagar el sistema?</source>
        <translation>Deseja desligar o sistema?</translation>
    </message>
    <message>
        <source>No se encontró el archivo de ayuda: %1</source>
        <translation>O arquivo de ajuda não foi encontrado: %1</translation>
    </message>
</context>
<context>
    <name>varen::utilities::frmVisualiza</name>
    <message>
        <source>No se puede leer la carpeta: %1</source>
        <translation>Não é possível ler a pasta: %1</translation>
    </message>
    <message>
        <source>No se puede mostrar la imagen: %1</source>
        <translation>Não é possível mostrar a imagem: %1</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Archivos</source>
        <translation>Arquivos</translation>
    </message>
</context>
<context>
    <name>varen::utilities::frmCache</name>
    <message>
        <source>No se pudo abrir: %1</source>
        <translation>Não foi possível abrir: %1</translation>
    </message>
</context>
<context>
    <name>varen::core::Metafile</name>
    <message>
        <source>El archivo está cortado.</source>
        <translation>O arquivo está cortado.</translation>
    </message>
    <message>
        <source>No es un metarchivo de Windows.</source>
        <translation>Não é um metarquivo do Windows.</translation>
    </message>
    <message>
        <source>El archivo está dañado: un registro pasa de su final.</source>
        <translation>O arquivo está danificado: um registro passa do seu final.</translation>
    </message>
    <message>
        <source>El metarchivo no dice su tamaño.</source>
        <translation>O metarquivo não diz o seu tamanho.</translation>
    </message>
</context>
<context>
    <name>varen::core::PictureReader</name>
    <message>
        <source>El metarchivo es demasiado grande.</source>
        <translation>O metarquivo é grande demais.</translation>
    </message>
    <message>
        <source>No hay memoria para dibujar el metarchivo.</source>
        <translation>Não há memória para desenhar o metarquivo.</translation>
    </message>
</context>
<context>
    <name>varen::i18n::AppearanceCommands</name>
    <message>
        <source>No se pudo mostrar la imagen %1:
%2</source>
        <translation>Não foi possível mostrar a imagem %1:
%2</translation>
    </message>
    <message>
        <source>No se pudo quitar el inicio automático %1:
%2</source>
        <translation>Não foi possível remover o início automático %1:
%2</translation>
    </message>
    <message>
        <source>Los cambios surtirán efecto la próxima vez que inicie la Aplicación</source>
        <translation>As mudanças proverão efetue da próxima vez isso começa a Aplicação</translation>
    </message>
    <message>
        <source>Atención !!!</source>
        <translation>Atenção !!!</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>No es un archivo</source>
        <translation>Não é um arquivo</translation>
    </message>
    <message>
        <source>El archivo no existe</source>
        <translation>O arquivo não existe</translation>
    </message>
    <message>
        <source>El organizador ya se ejecuta al inicio con los datos de %1.
¿Ejecutarlo al inicio con estos datos en su lugar?</source>
        <translation>O organizador já é executado no início com os dados de %1.
Executá-lo no início com estes dados em vez disso?</translation>
    </message>
    <message>
        <source>El fondo no puede mostrar esta clase de imagen: %1</source>
        <translation>O fundo não pode mostrar este tipo de imagem: %1</translation>
    </message>
</context>
<context>
    <name>varen::core::QtDialogs</name>
    <message>
        <source>Color...</source>
        <translation>Cor...</translation>
    </message>
</context>
<context>
    <name>varen::exchange::BackupKeeper</name>
    <message>
        <source>No se puede crear la carpeta %1</source>
        <translation>Não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>No se pudo hacer la copia de seguridad de hoy:</source>
        <translation>Não foi possível fazer a cópia de segurança de hoje:</translation>
    </message>
    <message>
        <source>No se puede escribir en la carpeta de copias %1</source>
        <translation>Não é possível escrever na pasta das cópias %1</translation>
    </message>
    <message>
        <source>%1 no es una copia de los datos</source>
        <translation>%1 não é uma cópia dos dados</translation>
    </message>
    <message>
        <source>No se puede leer la copia %1: %2</source>
        <translation>Não é possível ler a cópia %1: %2</translation>
    </message>
    <message>
        <source>La copia %1 no se puede restaurar: %2. Los datos actuales no se han tocado.</source>
        <translation>A cópia %1 não pode ser restaurada: %2. Os dados atuais não foram tocados.</translation>
    </message>
    <message>
        <source>No se pudo guardar una copia de los datos actuales: %1. Los datos actuales no se han tocado.</source>
        <translation>Não foi possível guardar uma cópia dos dados atuais: %1. Os dados atuais não foram tocados.</translation>
    </message>
    <message>
        <source>La copia no se pudo preparar: %1. Los datos actuales no se han tocado.</source>
        <translation>Não foi possível preparar a cópia: %1. Os dados atuais não foram tocados.</translation>
    </message>
    <message>
        <source>No se puede mover %1</source>
        <translation>Não é possível mover %1</translation>
    </message>
    <message>
        <source>No se puede colocar %1</source>
        <translation>Não é possível colocar %1 no lugar</translation>
    </message>
    <message>
        <source>La copia no se pudo restaurar: %1. Los datos actuales siguen en su sitio y en la copia %2.</source>
        <translation>Não foi possível restaurar a cópia: %1. Os dados atuais continuam no lugar e na cópia %2.</translation>
    </message>
    <message>
        <source>No se pudo hacer la copia de seguridad previa; no se importó nada: %1</source>
        <translation>Não foi possível fazer a cópia de segurança prévia; nada foi importado: %1</translation>
    </message>
    <message>
        <source>La copia de seguridad se hizo sin esto:</source>
        <translation>A cópia de segurança foi feita sem isto:</translation>
    </message>
</context>
<context>
    <name>varen::exchange::CommandLine</name>
    <message>
        <source>No se pudo hacer la copia de seguridad: %1</source>
        <translation>Não foi possível fazer a cópia de segurança: %1</translation>
    </message>
    <message>
        <source>Uso: varen --backup | --export-ical ARCHIVO | --import-ical ARCHIVO | --export-vcard ARCHIVO | --import-vcard ARCHIVO</source>
        <translation>Uso: varen --backup | --export-ical ARQUIVO | --import-ical ARQUIVO | --export-vcard ARQUIVO | --import-vcard ARQUIVO</translation>
    </message>
    <message>
        <source>El calendario está abierto con estos datos (%1): ciérrelo y vuelva a intentarlo.</source>
        <translation>O calendário está aberto com estes dados (%1): feche-o e tente novamente.</translation>
    </message>
    <message>
        <source>No se pudo tomar el bloqueo %1 (%2): no se ha hecho nada.</source>
        <translation>Não foi possível obter o bloqueio %1 (%2): nada foi feito.</translation>
    </message>
    <message>
        <source>la entrada estándar</source>
        <translation>a entrada padrão</translation>
    </message>
    <message>
        <source>No se pudo escribir en la salida estándar.</source>
        <translation>Não foi possível escrever na saída padrão.</translation>
    </message>
    <message>
        <source>Con el calendario abierto: Herramientas &gt; Configuración &gt; Copias de Seguridad…</source>
        <translation>Com o calendário aberto: Ferramentas &gt; Configuração &gt; Cópias de segurança…</translation>
    </message>
    <message>
        <source>Con el calendario abierto: menú Archivo, Importar… o Exportar…</source>
        <translation>Com o calendário aberto: menu Arquivo, Importar… ou Exportar…</translation>
    </message>
    <message>
        <source>Otra petición de la línea de órdenes está usando estos datos (%1): espere a que termine y vuelva a intentarlo.</source>
        <translation>Outro pedido da linha de comandos está a usar estes dados (%1): espere que termine e tente novamente.</translation>
    </message>
    <message>
        <source>Se dejó fuera de la copia: %1</source>
        <translation>Deixado fora da cópia: %1</translation>
    </message>
</context>
<context>
    <name>varen::exchange::SnapshotArchive</name>
    <message>
        <source>el archivo de la copia está dañado</source>
        <translation>o arquivo da cópia está danificado</translation>
    </message>
    <message>
        <source>No se puede leer %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>el archivo de la copia está dañado o incompleto</source>
        <translation>o arquivo da cópia está danificado ou incompleto</translation>
    </message>
    <message>
        <source>la copia contiene un nombre que no es de los datos: %1</source>
        <translation>a cópia contém um nome que não faz parte dos dados: %1</translation>
    </message>
    <message>
        <source>la copia ocupa más de %1 MB al descomprimirla</source>
        <translation>a cópia ocupa mais de %1 MB ao descomprimi-la</translation>
    </message>
    <message>
        <source>no es un archivo de datos (una tubería, una conexión o un dispositivo)</source>
        <translation>não é um ficheiro de dados (um pipe, um socket ou um dispositivo)</translation>
    </message>
    <message>
        <source>su nombre no es texto válido y no se podría devolver igual</source>
        <translation>o seu nome não é texto válido e não poderia ser devolvido igual</translation>
    </message>
</context>
<context>
    <name>varen::exchange::ImportFile</name>
    <message>
        <source>No existe el archivo %1</source>
        <translation>O arquivo %1 não existe</translation>
    </message>
    <message>
        <source>%1 ocupa %2 MB: es demasiado grande para importarlo (hasta %3 MB).</source>
        <translation>%1 ocupa %2 MB: é grande demais para importar (até %3 MB).</translation>
    </message>
    <message>
        <source>No se puede leer %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 está vacío.</source>
        <translation>%1 está vazio.</translation>
    </message>
    <message>
        <source>%1 se leyó como UTF-16.</source>
        <translation>%1 foi lido como UTF-16.</translation>
    </message>
    <message>
        <source>%1 no es un archivo de texto.</source>
        <translation>%1 não é um arquivo de texto.</translation>
    </message>
    <message>
        <source>%1 no está en UTF-8: se leyó como Windows-1252 (Europa occidental).</source>
        <translation>%1 não está em UTF-8: foi lido como Windows-1252 (Europa ocidental).</translation>
    </message>
</context>
<context>
    <name>varen::exchange::VCard</name>
    <message>
        <source>línea sin sentido: %1</source>
        <translation>linha sem sentido: %1</translation>
    </message>
    <message>
        <source>Línea %1 fuera de toda tarjeta: %2</source>
        <translation>Linha %1 fora de qualquer cartão: %2</translation>
    </message>
    <message>
        <source>%1 cambiado a «%2»</source>
        <translation>%1 alterado para «%2»</translation>
    </message>
    <message>
        <source>%1 sin sitio libre: %2</source>
        <translation>%1 sem lugar livre: %2</translation>
    </message>
    <message>
        <source>La tarjeta sin nombre que termina en la línea %1 no se importó: %2</source>
        <translation>O cartão sem nome que termina na linha %1 não foi importado: %2</translation>
    </message>
    <message>
        <source>el nombre cambiado a «%1»</source>
        <translation>o nome alterado para «%1»</translation>
    </message>
    <message>
        <source>%1 no tiene campo en la libreta: %2</source>
        <translation>%1 não tem campo na agenda: %2</translation>
    </message>
    <message>
        <source>La última tarjeta no termina (falta END:VCARD) y no se importó.</source>
        <translation>O último cartão não termina (falta END:VCARD) e não foi importado.</translation>
    </message>
    <message>
        <source>La página %1 no se pudo leer bien (%2): se exportó lo que se leyó.</source>
        <translation>A página %1 não pôde ser bem lida (%2): foi exportado o que se leu.</translation>
    </message>
    <message>
        <source>%1 no contiene ninguna tarjeta de contacto (vCard).</source>
        <translation>%1 não contém nenhum cartão de contato (vCard).</translation>
    </message>
    <message>
        <source>%1: ninguna página de la A a la Z para este nombre</source>
        <translation>%1: nenhuma página de A a Z para este nome</translation>
    </message>
    <message>
        <source>%1: la página %2 no se puede leer bien y queda como está</source>
        <translation>%1: a página %2 não pode ser bem lida e fica como está</translation>
    </message>
</context>
<context>
    <name>varen::exchange::ICalendar</name>
    <message>
        <source>la agenda de ese día no se puede leer bien y queda como está</source>
        <translation>a agenda desse dia não pode ser bem lida e fica como está</translation>
    </message>
    <message>
        <source>sin saltos de línea ni «=», «[», «]» en la agenda</source>
        <translation>sem quebras de linha nem «=», «[», «]» na agenda</translation>
    </message>
    <message>
        <source>no cabe en la hora de la agenda</source>
        <translation>não cabe na hora da agenda</translation>
    </message>
    <message>
        <source>la nota de ese día no se puede leer bien y queda como está</source>
        <translation>a nota desse dia não pode ser bem lida e fica como está</translation>
    </message>
    <message>
        <source>no cabe en la nota del %1 (28000 caracteres)</source>
        <translation>não cabe na nota de %1 (28000 caracteres)</translation>
    </message>
    <message>
        <source>el aniversario de ese día no se puede leer y queda como está</source>
        <translation>o aniversário desse dia não pode ser lido e fica como está</translation>
    </message>
    <message>
        <source>ya hay otro para ese minuto</source>
        <translation>já há outro para esse minuto</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(sem título)</translation>
    </message>
    <message>
        <source>«%1»: sin fecha de comienzo</source>
        <translation>«%1»: sem data de início</translation>
    </message>
    <message>
        <source>«%1»: la fecha de comienzo no es válida</source>
        <translation>«%1»: a data de início não é válida</translation>
    </message>
    <message>
        <source>zona horaria desconocida: se tomó la hora tal cual</source>
        <translation>fuso horário desconhecido: a hora foi tomada tal como está</translation>
    </message>
    <message>
        <source>dura %1 días: sólo se anotaron los primeros %2</source>
        <translation>dura %1 dias: só foram anotados os primeiros %2</translation>
    </message>
    <message>
        <source>hasta el %1 a las %2</source>
        <translation>até %1 às %2</translation>
    </message>
    <message>
        <source>sin fecha válida</source>
        <translation>sem data válida</translation>
    </message>
    <message>
        <source>clase desconocida %1</source>
        <translation>tipo desconhecido %1</translation>
    </message>
    <message>
        <source>%1 no se pudo leer bien (%2): se exportó lo que se leyó.</source>
        <translation>%1 não pôde ser bem lido (%2): foi exportado o que se leu.</translation>
    </message>
    <message>
        <source>%1 no contiene ningún calendario (iCalendar).</source>
        <translation>%1 não contém nenhum calendário (iCalendar).</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>%1 «%2»: el calendario no tiene dónde ponerlo</source>
        <translation>%1 «%2»: o calendário não tem onde pô-lo</translation>
    </message>
    <message>
        <source>una tarea que abriría %1 no se importa; las tareas se programan en su ventana</source>
        <translation>uma tarefa que abriria %1 não é importada; as tarefas são programadas na sua janela</translation>
    </message>
    <message>
        <source>la zona horaria «%1» tiene reglas que ninguna zona real tiene y se deja fuera</source>
        <translation>o fuso horário «%1» tem regras que nenhum fuso real tem e fica de fora</translation>
    </message>
    <message>
        <source>no cabe en el aniversario de ese día</source>
        <translation>não cabe no aniversário desse dia</translation>
    </message>
    <message>
        <source>el texto es demasiado largo para una alarma</source>
        <translation>o texto é longo demais para um alarme</translation>
    </message>
    <message>
        <source>una alarma sin momento no se puso</source>
        <translation>um alarme sem momento não foi definido</translation>
    </message>
    <message>
        <source>cancelado: no se colocó</source>
        <translation>cancelado: não colocado</translation>
    </message>
    <message>
        <source>se repite (%1): se colocó %2 veces, sólo entre el %3 y el %4</source>
        <translation>repete-se (%1): colocado %2 vezes, só entre %3 e %4</translation>
    </message>
    <message>
        <source>se repite más de %1 veces en esas fechas: las demás no se colocaron</source>
        <translation>repete-se mais de %1 vezes entre essas datas: as outras não foram colocadas</translation>
    </message>
    <message>
        <source>%1 alarmas de momentos ya pasados no se pusieron</source>
        <translation>%1 alarmes de momentos já passados não foram definidos</translation>
    </message>
    <message>
        <source>no es un elemento de este programa</source>
        <translation>não é um elemento deste programa</translation>
    </message>
    <message>
        <source>%1 no se pudo borrar</source>
        <translation>não foi possível apagar %1</translation>
    </message>
    <message>
        <source>hasta las %1</source>
        <translation>até às %1</translation>
    </message>
    <message>
        <source>su hora ya tenía texto: se anotó aparte, a las %1</source>
        <translation>a sua hora já tinha texto: foi anotado à parte, às %1</translation>
    </message>
    <message>
        <source>Agenda del %1 a las %2: es un día pasado; el Mantenimiento de Agenda lo borrará al próximo arranque (Herramientas, Configuración)</source>
        <translation>Agenda de %1 às %2: é um dia passado; a Manutenção da Agenda apagá-lo-á no próximo arranque (Ferramentas, Configuração)</translation>
    </message>
    <message>
        <source>el año %1 está fuera de los del calendario (%2 a %3)</source>
        <translation>o ano %1 está fora dos anos do calendário (%2 a %3)</translation>
    </message>
    <message>
        <source>Importación cancelada: no se importó nada.</source>
        <translation>Importação cancelada: nada foi importado.</translation>
    </message>
</context>
<context>
    <name>varen::exchange::ExchangeCommands</name>
    <message>
        <source>Copias de Seguridad…</source>
        <translation>Cópias de segurança…</translation>
    </message>
    <message>
        <source>No se pudo hacer la copia de seguridad previa, así que no se ha cambiado nada:</source>
        <translation>Não foi possível fazer a cópia de segurança prévia, por isso nada foi alterado:</translation>
    </message>
    <message>
        <source>¿Volver a los datos de la copia del %1?</source>
        <translation>Voltar aos dados da cópia de %1?</translation>
    </message>
    <message>
        <source>Los datos actuales se guardan antes en otra copia.</source>
        <translation>Os dados atuais são guardados antes noutra cópia.</translation>
    </message>
    <message>
        <source>Copias de Seguridad</source>
        <translation>Cópias de segurança</translation>
    </message>
    <message>
        <source>Se volvió a la copia del %1.</source>
        <translation>Os dados voltaram à cópia de %1.</translation>
    </message>
    <message>
        <source>Los datos de antes están en la copia %1.</source>
        <translation>Os dados de antes estão na cópia %1.</translation>
    </message>
    <message>
        <source>Esa copia no pudo guardar lo que sigue; las carpetas de antes, con ello, están enteras en %1:</source>
        <translation>Essa cópia não pôde guardar o que se segue; as pastas de antes, com isso, estão inteiras em %1:</translation>
    </message>
</context>
<context>
    <name>varen::exchange::frmCopias</name>
    <message>
        <source>Copias de Seguridad</source>
        <translation>Cópias de segurança</translation>
    </message>
    <message>
        <source>Cada día se guarda una copia de las notas, la agenda, las alarmas, las tareas, los aniversarios, los contactos y los ajustes. Elija una copia para volver a ella: antes se guarda otra con los datos actuales.</source>
        <translation>Todos os dias é guardada uma cópia das notas, da agenda, dos alarmes, das tarefas, dos aniversários, dos contatos e das configurações. Escolha uma cópia para voltar a ela: antes é guardada outra com os dados atuais.</translation>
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
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Copia del día</source>
        <translation>Cópia do dia</translation>
    </message>
    <message>
        <source>Antes de borrar todas las notas</source>
        <translation>Antes de apagar todas as notas</translation>
    </message>
    <message>
        <source>Antes de borrar las notas anteriores a hoy</source>
        <translation>Antes de apagar as notas anteriores a hoje</translation>
    </message>
    <message>
        <source>Antes de restaurar los valores</source>
        <translation>Antes de restaurar os valores</translation>
    </message>
    <message>
        <source>Antes de importar</source>
        <translation>Antes de importar</translation>
    </message>
    <message>
        <source>Antes de volver a una copia</source>
        <translation>Antes de voltar a uma cópia</translation>
    </message>
    <message>
        <source>Copias</source>
        <translation>Cópias</translation>
    </message>
    <message>
        <source>Antes de sincronizar</source>
        <translation>Antes de sincronizar</translation>
    </message>
</context>
<context>
    <name>varen::shell::ProgramOptions</name>
    <message>
        <source>Uso: varen [opción]</source>
        <translation>Uso: varen [opção]</translation>
    </message>
    <message>
        <source>Varen&apos;s Calendar, una agenda personal en torno a un calendario mensual. Sin opciones abre la agenda.</source>
        <translation>Varen&apos;s Calendar, uma agenda pessoal em torno de um calendário mensal. Sem opções abre a agenda.</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>muestra esta ayuda</source>
        <translation>mostra esta ajuda</translation>
    </message>
    <message>
        <source>muestra la versión</source>
        <translation>mostra a versão</translation>
    </message>
    <message>
        <source>guarda ahora una copia de seguridad de los datos</source>
        <translation>guarda agora uma cópia de segurança dos dados</translation>
    </message>
    <message>
        <source>escribe la agenda, las alarmas, los aniversarios, las tareas y las notas en un archivo iCalendar</source>
        <translation>escreve a agenda, os alarmes, os aniversários, as tarefas e as notas num arquivo iCalendar</translation>
    </message>
    <message>
        <source>añade los eventos de un archivo iCalendar a los datos</source>
        <translation>acrescenta os eventos de um arquivo iCalendar aos dados</translation>
    </message>
    <message>
        <source>escribe los contactos en un archivo vCard</source>
        <translation>escreve os contatos num arquivo vCard</translation>
    </message>
    <message>
        <source>añade los contactos de un archivo vCard a la libreta</source>
        <translation>acrescenta os contatos de um arquivo vCard à agenda de contatos</translation>
    </message>
    <message>
        <source>termina en cuanto se ha dibujado la primera ventana, tras escribir &quot;shown&quot;; sirve para medir el arranque</source>
        <translation>termina assim que a primeira janela foi desenhada, depois de escrever &quot;shown&quot;; serve para medir o arranque</translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>Variables de entorno:</source>
        <translation>Variáveis de ambiente:</translation>
    </message>
    <message>
        <source>la carpeta de los datos y de la configuración (si no se da: %1)</source>
        <translation>a pasta dos dados e da configuração (se não for dada: %1)</translation>
    </message>
    <message>
        <source>Para eliminar los datos del organizador: %1</source>
        <translation>Para remover os dados do organizador: %1</translation>
    </message>
    <message>
        <source>Varen&apos;s Calendar, versión %1</source>
        <translation>Varen&apos;s Calendar, versão %1</translation>
    </message>
    <message>
        <source>Opción desconocida: %1. Use varen --help para ver las opciones.</source>
        <translation>Opção desconhecida: %1. Use varen --help para ver as opções.</translation>
    </message>
    <message>
        <source>un calendario (iCalendar) o unos contactos (vCard) que importar, como al abrirlos con la agenda; si ya está abierta, se importan en ella</source>
        <translation>um calendário (iCalendar) ou contatos (vCard) a importar, como ao abri-los com a agenda; se já estiver aberta, são importados nela</translation>
    </message>
    <message>
        <source>guarda la cuenta de un servidor CalDAV; la contraseña se lee de la entrada estándar y se guarda en el almacén de secretos del escritorio</source>
        <translation>guarda a conta de um servidor CalDAV; a palavra-passe é lida da entrada padrão e guardada no cofre de segredos do ambiente de trabalho</translation>
    </message>
    <message>
        <source>sincroniza el calendario con esa cuenta (la contraseña, del almacén de secretos o de la entrada estándar); borrar más de la cuarta parte de los elementos pide --confirm-deletions</source>
        <translation>sincroniza o calendário com essa conta (a palavra-passe do cofre de segredos ou da entrada padrão); apagar mais de um quarto dos elementos pede --confirm-deletions</translation>
    </message>
</context>
<context>
    <name>varen::exchange::RestoreJournal</name>
    <message>
        <source>Una restauración de los datos quedó a medias y no se pudo terminar ni deshacer. Los datos siguen en %1 y en la copia %2; no se ha borrado nada.</source>
        <translation>Uma restauração dos dados ficou a meio e não foi possível terminá-la nem desfazê-la. Os dados continuam em %1 e na cópia %2; nada foi apagado.</translation>
    </message>
    <message>
        <source>Una restauración de la copia %1 quedó a medias: se ha deshecho y los datos están como estaban antes de ella.</source>
        <translation>Uma restauração da cópia %1 ficou a meio: foi desfeita e os dados estão como estavam antes dela.</translation>
    </message>
    <message>
        <source>Una restauración de la copia %1 quedó a medias: se ha terminado. Los datos de antes están en la copia %2.</source>
        <translation>Uma restauração da cópia %1 ficou a meio: foi terminada. Os dados de antes estão na cópia %2.</translation>
    </message>
    <message>
        <source>Una restauración de la copia %1 se interrumpió antes de cambiar nada: los datos están como estaban antes de ella.</source>
        <translation>Uma restauração da cópia %1 foi interrompida antes de mudar algo: os dados estão como estavam antes dela.</translation>
    </message>
</context>
<context>
    <name>varen::reminders::ReminderCommands</name>
    <message>
        <source>Alarma de las %1</source>
        <translation>Alarme das %1</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>varen::exchange::ExchangeReport</name>
    <message>
        <source>Cambiado: %1</source>
        <translation>Alterado: %1</translation>
    </message>
    <message>
        <source>Omitido: %1</source>
        <translation>Omitido: %1</translation>
    </message>
    <message>
        <source>Hecho: %1</source>
        <translation>Feito: %1</translation>
    </message>
</context>
<context>
    <name>varen::exchange::FileExchangeCommands</name>
    <message>
        <source>Importar Calendario (iCalendar)</source>
        <translation>Importar calendário (iCalendar)</translation>
    </message>
    <message>
        <source>Exportar Calendario (iCalendar)</source>
        <translation>Exportar calendário (iCalendar)</translation>
    </message>
    <message>
        <source>Importar Contactos (vCard)</source>
        <translation>Importar contatos (vCard)</translation>
    </message>
    <message>
        <source>Exportar Contactos (vCard)</source>
        <translation>Exportar contatos (vCard)</translation>
    </message>
    <message>
        <source>%1 no es un calendario (iCalendar) ni una libreta de contactos (vCard).</source>
        <translation>%1 não é um calendário (iCalendar) nem uma agenda de contatos (vCard).</translation>
    </message>
    <message>
        <source>No se ha importado nada.</source>
        <translation>Nada foi importado.</translation>
    </message>
    <message>
        <source>Importando…</source>
        <translation>A importar…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelando…</source>
        <translation>A cancelar…</translation>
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
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>No se pudo pasar los archivos al calendario abierto: %1</source>
        <translation>Não foi possível passar os arquivos ao calendário aberto: %1</translation>
    </message>
</context>
<context>
    <name>varen::calendar::MonthGrid</name>
    <message>
        <source>Día abierto</source>
        <translation>Dia aberto</translation>
    </message>
    <message>
        <source>Mes</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Año</source>
        <translation>Ano</translation>
    </message>
</context>
<context>
    <name>varen::calendar::NotePage</name>
    <message>
        <source>Nota del día</source>
        <translation>Nota do dia</translation>
    </message>
</context>
<context>
    <name>varen::shell::frmCalendario</name>
    <message>
        <source>Longitud de la nota</source>
        <translation>Comprimento da nota</translation>
    </message>
    <message>
        <source>Posición del cursor</source>
        <translation>Posição do cursor</translation>
    </message>
    <message>
        <source>Línea</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>varen::sync::DavClient</name>
    <message>
        <source>la dirección del servidor no es una dirección web</source>
        <translation>o endereço do servidor não é um endereço web</translation>
    </message>
    <message>
        <source>la dirección del servidor debe empezar por https://, para que la contraseña no viaje a la vista</source>
        <translation>o endereço do servidor deve começar por https://, para que a palavra-passe não viaje às claras</translation>
    </message>
    <message>
        <source>el certificado del servidor no se pudo verificar (%1): no se envió nada</source>
        <translation>não foi possível verificar o certificado do servidor (%1): nada foi enviado</translation>
    </message>
    <message>
        <source>el servidor no acepta ese usuario y contraseña</source>
        <translation>o servidor não aceita esse utilizador e palavra-passe</translation>
    </message>
    <message>
        <source>el servidor respondió %1</source>
        <translation>o servidor respondeu %1</translation>
    </message>
    <message>
        <source>se detuvo al cerrar el organizador</source>
        <translation>interrompida ao fechar o organizador</translation>
    </message>
    <message>
        <source>el servidor remite a otro (%1): no se le envió nada; si es el suyo, escriba esa dirección en la cuenta</source>
        <translation>o servidor remete para outro (%1): nada lhe foi enviado; se for o seu, escreva esse endereço na conta</translation>
    </message>
    <message>
        <source>la respuesta del servidor pasa de %1 MB y no se leyó</source>
        <translation>a resposta do servidor passa de %1 MB e não foi lida</translation>
    </message>
</context>
<context>
    <name>varen::sync::DavDiscovery</name>
    <message>
        <source>el servidor no dice quién es el usuario (current-user-principal)</source>
        <translation>o servidor não diz quem é o utilizador (current-user-principal)</translation>
    </message>
    <message>
        <source>el servidor no ofrece calendarios ni libretas de direcciones a este usuario</source>
        <translation>o servidor não oferece a este utilizador calendários nem livros de endereços</translation>
    </message>
</context>
<context>
    <name>varen::sync::SyncState</name>
    <message>
        <source>la línea %1 no se entiende</source>
        <translation>a linha %1 não se entende</translation>
    </message>
    <message>
        <source>es demasiado grande</source>
        <translation>é demasiado grande</translation>
    </message>
</context>
<context>
    <name>varen::sync::CalendarSync</name>
    <message>
        <source>Versión del servidor: </source>
        <translation>Versão do servidor: </translation>
    </message>
    <message>
        <source>la nota de ese día no se puede leer bien y queda como está</source>
        <translation>a nota desse dia não se pode ler bem e fica como está</translation>
    </message>
    <message>
        <source>Versión del servidor de %1: %2</source>
        <translation>Versão do servidor de %1: %2</translation>
    </message>
    <message>
        <source>el estado de la última sincronización no se pudo leer (%1): se comparó elemento por elemento</source>
        <translation>não foi possível ler o estado da última sincronização (%1): os elementos foram comparados um a um</translation>
    </message>
    <message>
        <source>la sincronización borraría %1 elementos de %2: se pregunta antes</source>
        <translation>a sincronização apagaria %1 elementos de %2: pergunta-se antes</translation>
    </message>
    <message>
        <source>no se pudo guardar una copia de los datos antes de cambiarlos: no se sincronizó</source>
        <translation>não foi possível guardar uma cópia dos dados antes de os mudar: não se sincronizou</translation>
    </message>
    <message>
        <source>%1 no se pudo enviar: %2</source>
        <translation>não foi possível enviar %1: %2</translation>
    </message>
    <message>
        <source>%1 no se pudo borrar en el servidor (%2)</source>
        <translation>não foi possível apagar %1 no servidor (%2)</translation>
    </message>
    <message>
        <source>%1 cambió en los dos lados: la versión del servidor se guardó en la nota del día</source>
        <translation>%1 mudou dos dois lados: a versão do servidor foi guardada na nota do dia</translation>
    </message>
    <message>
        <source>%1 vino de otro programa y se cambió aquí: se envía como un elemento propio</source>
        <translation>%1 veio de outro programa e foi alterado aqui: é enviado como um elemento próprio</translation>
    </message>
    <message>
        <source>%1 vino de otro programa y sólo se borró aquí una parte: no se borra en el servidor</source>
        <translation>%1 veio de outro programa e só uma parte foi apagada aqui: não é apagado no servidor</translation>
    </message>
    <message>
        <source>%1 cambió aquí y en el otro programa: se queda aquí como un elemento propio</source>
        <translation>%1 mudou aqui e no outro programa: fica aqui como um elemento próprio</translation>
    </message>
    <message>
        <source>%1: el servidor no lo dio; se intentará en la próxima sincronización</source>
        <translation>%1: o servidor não o deu; será tentado na próxima sincronização</translation>
    </message>
</context>
<context>
    <name>varen::sync::SyncCommandLine</name>
    <message>
        <source>No se pudo usar la cuenta: %1</source>
        <translation>Não foi possível usar a conta: %1</translation>
    </message>
    <message>
        <source>Cuenta guardada: %1 en %2, calendario %3.</source>
        <translation>Conta guardada: %1 em %2, calendário %3.</translation>
    </message>
    <message>
        <source>No hay ninguna cuenta de sincronización: guárdela antes con --sync-account.</source>
        <translation>Não há nenhuma conta de sincronização: guarde-a antes com --sync-account.</translation>
    </message>
    <message>
        <source>No se sincronizó: %1</source>
        <translation>Não se sincronizou: %1</translation>
    </message>
    <message>
        <source>Si es lo que quiere, vuelva a pedirlo con --sync --confirm-deletions.</source>
        <translation>Se é o que quer, volte a pedi-lo com --sync --confirm-deletions.</translation>
    </message>
    <message>
        <source>La contraseña se guardó en el almacén de secretos del escritorio.</source>
        <translation>A palavra-passe foi guardada no cofre de segredos do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>La contraseña no se guarda (%1): --sync la leerá de la entrada estándar cada vez.</source>
        <translation>A palavra-passe não é guardada (%1): --sync lê-la-á da entrada padrão de cada vez.</translation>
    </message>
    <message>
        <source>No se pudo leer la contraseña guardada (%1): se lee de la entrada estándar.</source>
        <translation>Não foi possível ler a palavra-passe guardada (%1): é lida da entrada padrão.</translation>
    </message>
    <message>
        <source>Se sincronizó en parte: %1 elementos no pasaron (están en la lista de arriba).</source>
        <translation>Sincronizado em parte: %1 elementos não passaram (estão na lista acima).</translation>
    </message>
    <message>
        <source>Con el calendario abierto: Herramientas &gt; Sincronizar…</source>
        <translation>Com o calendário aberto: Ferramentas &gt; Sincronizar…</translation>
    </message>
    <message>
        <source>Uso: varen --sync-account DIRECCIÓN USUARIO [--notes-as-events | --notes-as-journal] (la contraseña en la entrada estándar) | --sync [--confirm-deletions]</source>
        <translation>Uso: varen --sync-account ENDEREÇO UTILIZADOR [--notes-as-events | --notes-as-journal] (a palavra-passe na entrada padrão) | --sync [--confirm-deletions]</translation>
    </message>
</context>
<context>
    <name>varen::sync::PasswordStore</name>
    <message>
        <source>el almacén de secretos del escritorio no respondió</source>
        <translation>o cofre de segredos do ambiente de trabalho não respondeu</translation>
    </message>
</context>
<context>
    <name>varen::sync::AccountSync</name>
    <message>
        <source>el servidor no ofrece calendarios a este usuario</source>
        <translation>o servidor não oferece calendários a este utilizador</translation>
    </message>
    <message>
        <source>no se pudo crear el calendario en el servidor (%1)</source>
        <translation>não foi possível criar o calendário no servidor (%1)</translation>
    </message>
    <message>
        <source>Se creó el calendario %1 en el servidor.</source>
        <translation>O calendário %1 foi criado no servidor.</translation>
    </message>
    <message>
        <source>Se creó la libreta de direcciones %1 en el servidor.</source>
        <translation>O livro de endereços %1 foi criado no servidor.</translation>
    </message>
    <message>
        <source>No se pudo crear una libreta de direcciones en el servidor (%1): los contactos no se sincronizan.</source>
        <translation>Não foi possível criar um livro de endereços no servidor (%1): os contactos não são sincronizados.</translation>
    </message>
    <message>
        <source>enviados %1, recibidos %2, borrados aquí %3, borrados en el servidor %4, conflictos %5.</source>
        <translation>enviados %1, recebidos %2, apagados aqui %3, apagados no servidor %4, conflitos %5.</translation>
    </message>
    <message>
        <source>Calendario: %1</source>
        <translation>Calendário: %1</translation>
    </message>
    <message>
        <source>Contactos: %1</source>
        <translation>Contactos: %1</translation>
    </message>
</context>
<context>
    <name>varen::sync::ContactSync</name>
    <message>
        <source>la página %1 de la libreta no se puede leer bien (%2): no se sincronizaron los contactos</source>
        <translation>a página %1 da agenda não pode ser lida exatamente (%2): os contactos não foram sincronizados</translation>
    </message>
    <message>
        <source>el estado de la última sincronización de contactos no se pudo leer (%1): se comparó uno por uno</source>
        <translation>o estado da última sincronização dos contactos não pôde ser lido (%1): foram comparados um a um</translation>
    </message>
    <message>
        <source>la sincronización borraría %1 contactos de %2: se pregunta antes</source>
        <translation>a sincronização apagaria %1 de %2 contactos: pergunta-se antes</translation>
    </message>
    <message>
        <source>no se pudo guardar una copia de los datos antes de cambiarlos: no se sincronizó</source>
        <translation>não foi possível guardar uma cópia dos dados antes de os alterar: nada foi sincronizado</translation>
    </message>
    <message>
        <source>%1 no se pudo enviar: %2</source>
        <translation>%1 não pôde ser enviado: %2</translation>
    </message>
    <message>
        <source>no es una tarjeta de contacto</source>
        <translation>não é um cartão de contacto</translation>
    </message>
    <message>
        <source>%1 cambió en los dos lados: la versión del servidor se guardó como otro contacto</source>
        <translation>%1 mudou dos dois lados: a versão do servidor foi guardada como outro contacto</translation>
    </message>
    <message>
        <source>el servidor no la da</source>
        <translation>o servidor não a dá</translation>
    </message>
</context>
<context>
    <name>varen::sync::SyncCommands</name>
    <message>
        <source>Sincronizar…</source>
        <translation>Sincronizar…</translation>
    </message>
    <message>
        <source>Leyendo la contraseña guardada…</source>
        <translation>A ler a palavra-passe guardada…</translation>
    </message>
    <message>
        <source>No hay ninguna contraseña guardada para esta cuenta: escríbala.</source>
        <translation>Não há nenhuma palavra-passe guardada para esta conta: escreva-a.</translation>
    </message>
    <message>
        <source>La contraseña guardada no se pudo leer (%1): escríbala; se recuerda hasta que se cierre el organizador.</source>
        <translation>Não foi possível ler a palavra-passe guardada (%1): escreva-a; fica lembrada até o organizador ser fechado.</translation>
    </message>
    <message>
        <source>Escriba la dirección del servidor.</source>
        <translation>Escreva o endereço do servidor.</translation>
    </message>
    <message>
        <source>No se puede usar esa dirección: %1</source>
        <translation>Esse endereço não pode ser usado: %1</translation>
    </message>
    <message>
        <source>Probando la conexión…</source>
        <translation>A testar a ligação…</translation>
    </message>
    <message>
        <source>No se pudo conectar: %1</source>
        <translation>Não foi possível ligar: %1</translation>
    </message>
    <message>
        <source>Conexión correcta: %1 calendarios y %2 libretas de direcciones.</source>
        <translation>Ligação correta: %1 calendários e %2 livros de endereços.</translation>
    </message>
    <message>
        <source>Al guardar la cuenta se crea un calendario en el servidor.</source>
        <translation>Ao guardar a conta é criado um calendário no servidor.</translation>
    </message>
    <message>
        <source>Guardando la cuenta…</source>
        <translation>A guardar a conta…</translation>
    </message>
    <message>
        <source>No se guardó la cuenta: %1</source>
        <translation>A conta não foi guardada: %1</translation>
    </message>
    <message>
        <source>Cuenta guardada. La contraseña se guardó en el almacén de secretos del escritorio.</source>
        <translation>Conta guardada. A palavra-passe foi guardada no cofre de segredos do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Cuenta guardada. La contraseña no se pudo guardar en el almacén de secretos (%1): se recuerda solo hasta que se cierre el organizador.</source>
        <translation>Conta guardada. Não foi possível guardar a palavra-passe no cofre de segredos (%1): fica lembrada só até o organizador ser fechado.</translation>
    </message>
    <message>
        <source>No se sincronizó: la libreta de contactos sigue abierta.</source>
        <translation>Não sincronizado: a agenda de contactos continua aberta.</translation>
    </message>
    <message>
        <source>Sincronizando… (no se puede editar)</source>
        <translation>A sincronizar… (sem edição)</translation>
    </message>
    <message>
        <source>No se sincronizó: el día abierto no se pudo guardar.</source>
        <translation>Não sincronizado: não foi possível guardar o dia aberto.</translation>
    </message>
    <message>
        <source>Sincronizando…</source>
        <translation>A sincronizar…</translation>
    </message>
    <message>
        <source>Sincronización terminada.</source>
        <translation>Sincronização terminada.</translation>
    </message>
    <message>
        <source>La sincronización borraría %1 elementos, aquí o en el servidor.</source>
        <translation>A sincronização apagaria %1 elementos, aqui ou no servidor.</translation>
    </message>
    <message>
        <source>¿Seguir y borrarlos?</source>
        <translation>Continuar e apagá-los?</translation>
    </message>
    <message>
        <source>Sincronizar</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>No se sincronizó: no se ha borrado nada.</source>
        <translation>Não sincronizado: nada foi apagado.</translation>
    </message>
    <message>
        <source>La sincronización automática borraría %1 elementos: confírmelo en Sincronizar…</source>
        <translation>A sincronização automática apagaria %1 elementos: confirme-o em Sincronizar…</translation>
    </message>
    <message>
        <source>No se sincronizó: %1</source>
        <translation>Não sincronizado: %1</translation>
    </message>
    <message>
        <source>Sincronización fallida: %1</source>
        <translation>Falha na sincronização: %1</translation>
    </message>
    <message>
        <source>Sincronización automática: %1</source>
        <translation>Sincronização automática: %1</translation>
    </message>
    <message>
        <source>Sincronización automática: falta la contraseña; escríbala en Sincronizar…</source>
        <translation>Sincronização automática: falta a palavra-passe; escreva-a em Sincronizar…</translation>
    </message>
    <message>
        <source>Sincronización automática: la contraseña guardada no se pudo leer (%1)</source>
        <translation>Sincronização automática: não foi possível ler a palavra-passe guardada (%1)</translation>
    </message>
    <message>
        <source>Sincronización terminada en parte: %1 elementos no pasaron (están en la lista).</source>
        <translation>Sincronização terminada em parte: %1 elementos não passaram (estão na lista).</translation>
    </message>
</context>
<context>
    <name>varen::sync::frmSincronizar</name>
    <message>
        <source>Sincronizar</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Dirección del servidor:</source>
        <translation>Endereço do servidor:</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>Utilizador:</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Probar conexión</source>
        <translation>Testar ligação</translation>
    </message>
    <message>
        <source>Calendario:</source>
        <translation>Calendário:</translation>
    </message>
    <message>
        <source>Libreta de direcciones:</source>
        <translation>Livro de endereços:</translation>
    </message>
    <message>
        <source>(se elige al guardar la cuenta)</source>
        <translation>(escolhido ao guardar a conta)</translation>
    </message>
    <message>
        <source>Sincronizar cada</source>
        <translation>Sincronizar a cada</translation>
    </message>
    <message>
        <source>minutos</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Minutos entre una sincronización y la siguiente</source>
        <translation>Minutos entre uma sincronização e a seguinte</translation>
    </message>
    <message>
        <source>Guardar cuenta</source>
        <translation>Guardar conta</translation>
    </message>
    <message>
        <source>Sincronizar ahora</source>
        <translation>Sincronizar agora</translation>
    </message>
    <message>
        <source>Progreso de la sincronización</source>
        <translation>Progresso da sincronização</translation>
    </message>
    <message>
        <source>Informe de la última sincronización</source>
        <translation>Relatório da última sincronização</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Notas del día como eventos de todo el día (los teléfonos las muestran)</source>
        <translation>Notas do dia como eventos de dia inteiro (os telemóveis mostram-nas)</translation>
    </message>
</context>
<context>
    <name>varen::sync::CollectionSync</name>
    <message>
        <source>la respuesta del servidor no se entiende (no es XML de WebDAV)</source>
        <translation>a resposta do servidor não se entende (não é XML WebDAV)</translation>
    </message>
    <message>
        <source>el estado de la sincronización no se pudo guardar (%1): la próxima lo rehará</source>
        <translation>o estado da sincronização não pôde ser guardado (%1): a próxima refá-lo-á</translation>
    </message>
</context>
<context>
    <name>varen::sync::ItemNames</name>
    <message>
        <source>%1 a las %2</source>
        <translation>%1 às %2</translation>
    </message>
    <message>
        <source>la nota del %1</source>
        <translation>a nota de %1</translation>
    </message>
    <message>
        <source>la alarma del %1 a las %2</source>
        <translation>o alarme de %1 às %2</translation>
    </message>
    <message>
        <source>la tarea del %1 a las %2</source>
        <translation>a tarefa de %1 às %2</translation>
    </message>
    <message>
        <source>el aniversario del %1</source>
        <translation>o aniversário de %1</translation>
    </message>
    <message>
        <source>«%1» del servidor</source>
        <translation>«%1» do servidor</translation>
    </message>
</context>
<context>
    <name>varen::shell::FileHandoff</name>
    <message>
        <source>No hay pantalla donde abrir el organizador, ni ninguno abierto en estos datos (%1): no se importó %2.</source>
        <translation>Não há ecrã onde abrir o organizador, nem nenhum aberto com estes dados (%1): %2 não foi importado.</translation>
    </message>
</context>
<context>
    <name>varen::core::TextFile</name>
    <message>
        <source>pasa de %1 bytes</source>
        <translation>passa de %1 bytes</translation>
    </message>
    <message>
        <source>dice ser UTF-8 y no lo es del todo</source>
        <translation>diz ser UTF-8 e não o é de todo</translation>
    </message>
</context>
<context>
    <name>varen::platform::RegularFile</name>
    <message>
        <source>no es un archivo de datos</source>
        <translation>não é um ficheiro de dados</translation>
    </message>
</context>
<context>
    <name>varen::reminders::frmAvisoAlarma</name>
    <message>
        <source>Texto de la alarma</source>
        <translation>Texto do alarme</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
